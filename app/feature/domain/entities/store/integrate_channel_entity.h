/*
 * Declares a plain value type for one integration option, which can be read from JSON, compared,
 * written back and handed on as a variant map.
 */
#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

// One Tokopedia integration option; the chosen id becomes the power-merchant integration type.
struct IntegrateChannelEntity {
    Q_GADGET
    Q_PROPERTY(QString integrationName MEMBER integrationName)
    Q_PROPERTY(qint64 integrationId MEMBER integrationId)

public:
    QString integrationName;
    // Zero until set, so a default-made option looks the same as one whose id really is 0.
    qint64 integrationId = 0;

    bool operator==(const IntegrateChannelEntity&) const = default;

    static std::span<const RecordField<IntegrateChannelEntity>> fields();
    // Callable through the meta-object, as the two properties are readable through it.
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static IntegrateChannelEntity fromJson(const QJsonObject& json);
    static QList<IntegrateChannelEntity> toList(const QJsonValue& list);
    QJsonObject toJson() const;
};
