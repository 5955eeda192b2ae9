/*
 * Declares the record of a published desktop version, in which each field may be missing.
 */
#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// One published desktop version; the changelog lists the latest first.
struct AppVersionEntity {
    Q_GADGET

public:
    std::optional<qint64> changelogId;
    // Kept as text, so comparing two of these orders them by character: "1.10.0" sorts before
    // "1.9.0".
    std::optional<QString> version;
    std::optional<QString> platform;
    std::optional<QString> environment;
    // Release notes shown in the update prompt.
    std::optional<QString> changelogs;
    std::optional<QString> createdAt;
    std::optional<QString> binaryUrl;
    // Has three states: true, false and unset. Testing the optional itself asks whether a value is
    // present, not whether it is true.
    std::optional<bool> forceUpdate;

    bool operator==(const AppVersionEntity&) const = default;

    static std::span<const RecordField<AppVersionEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static AppVersionEntity fromJson(const QJsonObject& json);
    static QList<AppVersionEntity> toList(const QJsonValue& list);
    QJsonObject toJson() const;
};
