/*
 * Declares the short form of a template that the list shows. It is read from JSON or derived from
 * a full template, and selecting a row means replacing it with a changed copy.
 */
#pragma once

#include "core/abstract/record_fields.h"
#include "feature/domain/entities/store/channel_store_entity.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// One row of the assistant template list.
struct ChatAssistantEntity {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    qint64 id = 0;
    // From here to the two modes the members are optional, so an absent value stays distinct from
    // an empty text, an empty list or false.
    std::optional<QString> title;
    std::optional<QString> createdAt;
    std::optional<QString> createdBy;
    std::optional<QString> updatedAt;
    std::optional<QString> updatedBy;
    std::optional<QList<ChannelStoreEntity>> stores;
    std::optional<bool> modeAutoReply;
    std::optional<bool> modeAssistOnly;
    // Selection mark of the template table.
    bool isSelected = false;

    // Compares the selection mark as well, so a row and its selected copy are not equal.
    bool operator==(const ChatAssistantEntity&) const = default;

    static std::span<const RecordField<ChatAssistantEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static ChatAssistantEntity fromJson(const QJsonObject& json);
    static QList<ChatAssistantEntity> toList(const QJsonValue& list);
    QJsonObject toJson() const;

    // Only the selection mark changes in a copy.
    ChatAssistantEntity copyWith(std::optional<bool> selected) const;
};
