/*
 * Holds a page of conversation rows with its status, message and paging marks, every member
 * optional so that a value left out stays distinct from zero, false or empty text.
 */
#pragma once

#include "core/abstract/record_fields.h"
#include "feature/domain/entities/conversation/conversation_entity.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// One inbox page as the backend returns it, envelope included.
struct ConversationListResponse {
    Q_GADGET

public:
    std::optional<qint64> status;
    std::optional<QString> message;
    // No list and an empty list are different values, and operator== tells them apart.
    std::optional<QList<ConversationEntity>> data;
    std::optional<QString> totalSentiment;
    std::optional<bool> hasMore;
    std::optional<bool> hasPrevious;
    // Check for a value before use: ConversationParam::cursor is a plain number.
    std::optional<qint64> nextCursor;
    std::optional<qint64> prevCursor;

    bool operator==(const ConversationListResponse&) const = default;

    static std::span<const RecordField<ConversationListResponse>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static ConversationListResponse fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
