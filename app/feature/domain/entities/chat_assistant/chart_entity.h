/*
 * Declares the plain value record for a size chart, which templates hold in lists and the form
 * rows are built from and turned back into.
 */
#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QVariantMap>

// A size chart the chat assistant may quote.
struct ChartEntity {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString description MEMBER description)

public:
    // Name stays before description, because the form row fills this record by position.
    QString name;
    QString description;

    bool operator==(const ChartEntity&) const = default;

    static std::span<const RecordField<ChartEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static ChartEntity fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
