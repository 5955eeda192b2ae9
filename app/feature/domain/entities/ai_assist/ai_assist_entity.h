/*
 * Declares the reply suggestion record, with its JSON conversions and its map for QML.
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

// One AI reply suggestion.
struct AIAssistEntity {
    // The macro ends in a private section, so the public label after it is needed even in a
    // struct.
    Q_GADGET

public:
    std::optional<QString> content;

    // Compares the optional itself, so a missing content differs from an empty text.
    bool operator==(const AIAssistEntity&) const = default;

    static std::span<const RecordField<AIAssistEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static AIAssistEntity fromJson(const QJsonObject& json);
    // Nothing gives an empty list.
    static QList<AIAssistEntity> toList(const QJsonValue& list);
    QJsonObject toJson() const;
};
