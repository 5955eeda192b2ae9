/*
 * Tells whether a conversation is now closed, and for which buyer, by whom and when, as far as the
 * reply says so.
 */
#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// The result of closing or reopening a conversation.
struct StatusChatResponseEntity {
    Q_GADGET
    Q_PROPERTY(bool isClosed MEMBER isClosed)

public:
    std::optional<qint64> buyerId;
    std::optional<QString> buyerName;
    // This default holds for a record built in code; one read from JSON must bring its own value.
    bool isClosed = false;
    std::optional<QString> closedBy;
    std::optional<QString> closedAt;

    bool operator==(const StatusChatResponseEntity&) const = default;

    static std::span<const RecordField<StatusChatResponseEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    // "is_closed" is required.
    static StatusChatResponseEntity fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
