#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// The user's chat settings, read from the backend and kept in the box store. The field order
// is the box record's field numbers (0 to 2).
struct SettingsEntity {
    Q_GADGET

public:
    // Enter sends the message in the composer; empty counts as false.
    std::optional<bool> enterToSendMessage;
    // As the backend sends it; kept and written back only.
    std::optional<QString> sound;
    // The chosen ringtone's id: the empty text for the system sound, "sound_1" to "sound_7".
    std::optional<QString> ringtone;

    struct Changes {
        std::optional<bool> enterToSendMessage;
        std::optional<QString> ringtone;
    };

    bool operator==(const SettingsEntity&) const = default;

    static std::span<const RecordField<SettingsEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static SettingsEntity fromJson(const QJsonObject& json);
    // {"enter_to_send_message", "sound", "ringtone"}
    QJsonObject toJson() const;
    // `sound` is always carried over.
    SettingsEntity copyWith(const Changes& changes) const;
};
