/*
 * Holds what one history request returns: the messages, the reply's status and message, and the
 * paging flags and cursors.
 */
#pragma once

#include "core/abstract/record_fields.h"
#include "feature/domain/entities/message/message_entity.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// One page of a conversation's history, envelope included.
struct MessageListResponse {
    Q_GADGET

public:
    // Optional like the members below, so a value that was not sent stays distinct from 0, false
    // or an empty list.
    std::optional<qint64> status;
    std::optional<QString> message;
    std::optional<QList<MessageEntity>> data;
    std::optional<bool> hasMore;
    std::optional<bool> hasPrevious;
    std::optional<qint64> nextCursor;
    std::optional<qint64> prevCursor;

    bool operator==(const MessageListResponse&) const = default;

    static std::span<const RecordField<MessageListResponse>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static MessageListResponse fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
