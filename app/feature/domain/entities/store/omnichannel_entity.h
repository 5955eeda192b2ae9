/*
 * Declares a value type for a store that can be connected, with every member optional so that a
 * missing value differs from zero, false or empty text.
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

// A back-office store offered for connection.
struct OmnichannelEntity {
    // No property is declared, so the meta-object offers the values through toVariantMap rather
    // than one by one.
    Q_GADGET

public:
    std::optional<qint64> companyId;
    std::optional<qint64> channelId;
    std::optional<QString> channelName;
    std::optional<QString> channelUserId;
    std::optional<QString> storeName;
    std::optional<qint64> storeId;
    // Has three states. Testing the optional itself only asks whether a value is there: one
    // holding false still tests true.
    std::optional<bool> isActive;
    std::optional<QString> channelFullName;
    std::optional<bool> isExpired;

    bool operator==(const OmnichannelEntity&) const = default;

    static std::span<const RecordField<OmnichannelEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static OmnichannelEntity fromJson(const QJsonObject& json);
    static QList<OmnichannelEntity> toList(const QJsonValue& list);
    QJsonObject toJson() const;
};
