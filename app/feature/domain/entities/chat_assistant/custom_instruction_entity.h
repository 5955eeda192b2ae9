/*
 * Declares the value record for a custom instruction, held in lists by the template and its
 * request body, and exchanged with the editable form row.
 */
#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QVariantMap>

// A free instruction to the chat assistant.
struct CustomInstructionEntity {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString description MEMBER description)

public:
    // Keep name before description: the form row builds this record by position.
    QString name;
    QString description;

    bool operator==(const CustomInstructionEntity&) const = default;

    static std::span<const RecordField<CustomInstructionEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static CustomInstructionEntity fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
