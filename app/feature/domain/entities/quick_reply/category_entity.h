/*
 * Declares a quick-reply category as a comparable value type, with JSON conversions and properties
 * that QML can read.
 */
#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

// One quick-reply category.
struct CategoryEntity {
    Q_GADGET
    Q_PROPERTY(qint64 categoryId MEMBER categoryId)
    Q_PROPERTY(QString categoryName MEMBER categoryName)
    Q_PROPERTY(bool isActive MEMBER isActive)

public:
    // 0, an empty name and inactive are only starting values; the members cannot tell an absent
    // value from these defaults.
    qint64 categoryId = 0;
    QString categoryName;
    bool isActive = false;

    bool operator==(const CategoryEntity&) const = default;

    static std::span<const RecordField<CategoryEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static CategoryEntity fromJson(const QJsonObject& json);
    static QList<CategoryEntity> toList(const QJsonValue& list);
    QJsonObject toJson() const;
};
