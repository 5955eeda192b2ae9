/*
 * Holds one template as a comparable value. The id, name, category, content and shortcut code are
 * plain members, while the image, sharing and change details are optionals, so those can be absent
 * without looking like an empty text or 0.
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

// One quick-reply template.
struct QuickReplyEntity {
    // The properties cover just the plain members; the optional ones are not readable from QML as
    // properties.
    Q_GADGET
    Q_PROPERTY(qint64 frId MEMBER frId)
    Q_PROPERTY(QString templateName MEMBER templateName)
    Q_PROPERTY(qint64 categoryId MEMBER categoryId)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString shortcutCode MEMBER shortcutCode)

public:
    qint64 frId = 0;
    QString templateName;
    qint64 categoryId = 0;
    QString content;
    // "/" followed by the code in upper case.
    QString shortcutCode;
    std::optional<QString> image;
    // "me", "all" or "group".
    std::optional<QString> shareTo;
    // Empty is distinct from 0, so test for a value before using the id.
    std::optional<qint64> groupId;
    std::optional<QString> createdAt;
    // The author's e-mail: agents may change only their own templates.
    std::optional<QString> createdBy;
    std::optional<QString> updatedAt;
    std::optional<QString> updatedBy;

    bool operator==(const QuickReplyEntity&) const = default;

    static std::span<const RecordField<QuickReplyEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static QuickReplyEntity fromJson(const QJsonObject& json);
    static QList<QuickReplyEntity> toList(const QJsonValue& list);
    QJsonObject toJson() const;
};
