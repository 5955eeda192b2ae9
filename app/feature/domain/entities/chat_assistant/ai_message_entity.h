#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// One message of the assistant's preview chat.
struct AIMessageEntity {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString role MEMBER role)

public:
    qint64 id = -1;
    QString content;
    // "user" for the seller's test message, "seller" for the assistant's answer.
    QString role = QStringLiteral("user");
    // "sending", "delivered", "read", "typing" or "failed".
    std::optional<QString> status;
    std::optional<QString> createdAt;
    std::optional<QString> errorMessage;

    bool operator==(const AIMessageEntity&) const = default;

    static std::span<const RecordField<AIMessageEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static AIMessageEntity fromJson(const QJsonObject& json);
    static QList<AIMessageEntity> toList(const QJsonValue& list);
    QJsonObject toJson() const;

    // Always a new status; content and error message only when given.
    AIMessageEntity copyWith(const QString& newStatus,
                             const std::optional<QString>& newContent = std::nullopt,
                             const std::optional<QString>& newErrorMessage = std::nullopt) const;

    // "HH:mm" of the creation time: in UTC when the text names a zone, as written otherwise.
    // Nothing when there is no time or it is no ISO-8601 date and time.
    std::optional<QString> getTime() const;
};
