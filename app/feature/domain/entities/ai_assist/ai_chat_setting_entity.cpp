/*
 * Converts a conversation's AI setting to and from JSON through one table of members and keys, and
 * builds changed copies of it. The copy starts from the whole record, so what a change leaves out
 * keeps its old value.
 */
#include "feature/domain/entities/ai_assist/ai_chat_setting_entity.h"

#include "core/abstract/record_form.h"

namespace {

constexpr record_form::Description describedFields{
    RECORD_FIELD(AIChatSettingEntity, isAiActive, "is_ai_active"),
    RECORD_FIELD(AIChatSettingEntity, hasTemplate, "template"),
    RECORD_FIELD(AIChatSettingEntity, nonactiveAiAt, "nonactive_ai_at"),
    RECORD_FIELD(AIChatSettingEntity, nonactiveAiBy, "nonactive_ai_by"),
};

} // namespace

std::span<const RecordField<AIChatSettingEntity>> AIChatSettingEntity::fields() {
    return describedFields.table;
}

AIChatSettingEntity AIChatSettingEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QJsonObject AIChatSettingEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap AIChatSettingEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}

AIChatSettingEntity AIChatSettingEntity::copyWith(const Changes& changes) const {
    AIChatSettingEntity out = *this;
    if (changes.isAiActive)
        out.isAiActive = changes.isAiActive;
    // An empty optional in changes means "keep", so it cannot clear a field; this flag does. The
    // early return matters: with the flag set and a nonactiveAiAt given, both fields still end up
    // empty, while isAiActive has been applied above.
    if (changes.nullableNonactive) {
        out.nonactiveAiAt.reset();
        out.nonactiveAiBy.reset();
        return out;
    }
    if (changes.nonactiveAiAt)
        out.nonactiveAiAt = changes.nonactiveAiAt;
    if (changes.nonactiveAiBy)
        out.nonactiveAiBy = changes.nonactiveAiBy;
    return out;
}
