#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// One automatic responder rule.
struct AutoReplyEntity {
    Q_GADGET
    Q_PROPERTY(qint64 autoReplyId MEMBER autoReplyId)
    Q_PROPERTY(qint64 channelId MEMBER channelId)
    Q_PROPERTY(qint64 storeId MEMBER storeId)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString typeReply MEMBER typeReply)
    Q_PROPERTY(bool isActive MEMBER isActive)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    qint64 autoReplyId = 0;
    qint64 channelId = 0;
    qint64 storeId = 0;
    std::optional<QString> storeName;
    // Kept by the server; an edited rule sends back what it carried.
    std::optional<qint64> maxResponseTime;
    std::optional<qint64> frequencyPeriod;
    QString content;
    std::optional<QString> image;
    // "me", "all" or "group".
    std::optional<QString> shareTo;
    std::optional<qint64> groupId;
    std::optional<qint64> agentId;
    // "responder" or "rescuer".
    QString typeReply;
    std::optional<QString> createdAt;
    std::optional<QString> createdBy;
    std::optional<QString> updatedAt;
    std::optional<QString> updatedBy;
    bool isActive = false;
    // Selection mark of the rule table.
    bool isSelected = false;

    bool operator==(const AutoReplyEntity&) const = default;

    static std::span<const RecordField<AutoReplyEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static AutoReplyEntity fromJson(const QJsonObject& json);
    static QList<AutoReplyEntity> toList(const QJsonValue& list);
    QJsonObject toJson() const;

    // The rule table flips a row's switch or selection in place; nothing else changes.
    AutoReplyEntity copyWith(std::optional<bool> active, std::optional<bool> selected) const;
};
