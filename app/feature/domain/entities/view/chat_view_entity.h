/*
 * Declares the record of the views panel's counters, each of which may be missing.
 */
#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QObject>
#include <QVariantMap>
#include <optional>

// The counters of the views panel.
struct ChatViewEntity {
    Q_GADGET

public:
    // Unset is not zero: a counter of 0 and an unset one compare as different.
    std::optional<qint64> totalChat;
    std::optional<qint64> assignToMe;
    std::optional<qint64> totalChatResolved;
    std::optional<qint64> allAssigned;
    std::optional<qint64> unassigned;

    bool operator==(const ChatViewEntity&) const = default;

    static std::span<const RecordField<ChatViewEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static ChatViewEntity fromJson(const QJsonObject& json);
};
