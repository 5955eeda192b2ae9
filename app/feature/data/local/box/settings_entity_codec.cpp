/*
 * Stores the three settings as optional fields; an unset one is written as null and comes back
 * unset, so a record holding only the machine's or only the user's part survives the round trip.
 */
#include "feature/data/local/box/settings_entity_codec.h"

#include "feature/data/local/box/box_codec.h"
#include "feature/domain/entities/settings/settings_entity.h"

using namespace box_codec;

QByteArray SettingsEntityCodec::write(const SettingsEntity& s) const {
    QCborMap f;
    put(f, 0, s.enterToSendMessage);
    put(f, 1, s.sound);
    put(f, 2, s.ringtone);
    return encode(typeId, f);
}

SettingsEntity SettingsEntityCodec::read(const QByteArray& bytes) const {
    const QCborMap f = decode(bytes, typeId);
    SettingsEntity s;
    s.enterToSendMessage = optFlag(f, 0);
    s.sound = optText(f, 1);
    s.ringtone = optText(f, 2);
    return s;
}
