#include "feature/domain/entities/settings/settings_entity.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

SettingsEntity SettingsEntity::fromJson(const QJsonObject& json) {
    SettingsEntity s;
    s.enterToSendMessage = json::optBool(json, "enter_to_send_message"_L1);
    s.sound = json::optString(json, "sound"_L1);
    s.ringtone = json::optString(json, "ringtone"_L1);
    return s;
}

QJsonObject SettingsEntity::toJson() const {
    return {
        {"enter_to_send_message"_L1, json::value(enterToSendMessage)},
        {"sound"_L1, json::value(sound)},
        {"ringtone"_L1, json::value(ringtone)},
    };
}

SettingsEntity SettingsEntity::copyWith(const Changes& changes) const {
    SettingsEntity out = *this;
    if (changes.enterToSendMessage)
        out.enterToSendMessage = changes.enterToSendMessage;
    if (changes.ringtone)
        out.ringtone = changes.ringtone;
    return out;
}
