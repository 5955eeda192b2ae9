#pragma once

#include "core/abstract/record_fields.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// One choice of notification sound, matched to SettingsEntity::ringtone by its id.
struct RingtoneEntity {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)

public:
    QString id;
    QString name;
    // The sound's asset path; empty for the system's default sound.
    std::optional<QString> soundPath;

    bool operator==(const RingtoneEntity&) const = default;

    static std::span<const RecordField<RingtoneEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;
};
