/*
 * Builds the fixed choice of ringtones and looks one up by id.
 */
#include "feature/domain/entities/settings/ringtone_list.h"

const QList<RingtoneEntity>& ringtoneList() {
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const QList<RingtoneEntity> list = [] {
        QList<RingtoneEntity> out{{QString(), QStringLiteral("Default System"), std::nullopt}};
        // For i = 3 this adds "sound_3", "Sound 3" and "assets/sounds/sound_3.wav".
        for (int i = 1; i <= 7; ++i) {
            out.append({QStringLiteral("sound_%1").arg(i), QStringLiteral("Sound %1").arg(i),
                        QStringLiteral("assets/sounds/sound_%1.wav").arg(i)});
        }
        return out;
    }();
    return list;
}

std::optional<RingtoneEntity> ringtoneFor(const std::optional<QString>& id) {
    if (!id)
        return std::nullopt;
    for (const RingtoneEntity& ringtone : ringtoneList()) {
        // An empty id that is present matches the system entry.
        if (ringtone.id == *id)
            return ringtone;
    }
    return std::nullopt;
}
