/*
 * Reads and writes the chat settings through one field table and makes changed copies of them.
 */
#include "feature/domain/entities/settings/settings_entity.h"

#include "core/abstract/record_form.h"

namespace {

// Keep this order and add new fields at the end, because stored records go by position.
constexpr record_form::Description describedFields{
    RECORD_FIELD(SettingsEntity, enterToSendMessage, "enter_to_send_message"),
    RECORD_FIELD(SettingsEntity, sound, "sound"),
    RECORD_FIELD(SettingsEntity, ringtone, "ringtone"),
};

} // namespace

std::span<const RecordField<SettingsEntity>> SettingsEntity::fields() {
    return describedFields.table;
}

SettingsEntity SettingsEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QJsonObject SettingsEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap SettingsEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}

// An unset change keeps the current value, so a setting cannot be cleared this way. An empty
// ringtone text is still a set value and selects the system sound.
SettingsEntity SettingsEntity::copyWith(const Changes& changes) const {
    SettingsEntity out = *this;
    if (changes.enterToSendMessage)
        out.enterToSendMessage = changes.enterToSendMessage;
    if (changes.ringtone)
        out.ringtone = changes.ringtone;
    return out;
}
