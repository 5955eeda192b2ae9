#include "feature/domain/entities/ai_assist/ai_chat_setting_entity.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

AIChatSettingEntity AIChatSettingEntity::fromJson(const QJsonObject& json) {
    AIChatSettingEntity e;
    e.isAiActive = json::optBool(json, "is_ai_active"_L1);
    e.hasTemplate = json::optBool(json, "template"_L1);
    e.nonactiveAiAt = json::optString(json, "nonactive_ai_at"_L1);
    e.nonactiveAiBy = json::optString(json, "nonactive_ai_by"_L1);
    return e;
}

QJsonObject AIChatSettingEntity::toJson() const {
    return {
        {"is_ai_active"_L1, json::value(isAiActive)},
        {"template"_L1, json::value(hasTemplate)},
        {"nonactive_ai_at"_L1, json::value(nonactiveAiAt)},
        {"nonactive_ai_by"_L1, json::value(nonactiveAiBy)},
    };
}

AIChatSettingEntity AIChatSettingEntity::copyWith(const Changes& changes) const {
    AIChatSettingEntity out = *this;
    if (changes.isAiActive)
        out.isAiActive = changes.isAiActive;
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
