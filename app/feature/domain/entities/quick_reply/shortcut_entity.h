/*
 * Holds one quick-reply template as plain values that compare by content. fromJson builds a single
 * entry, toList a whole reply, and toJson and toVariantMap lead back out, while fields() exposes
 * the record's field table.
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

// One template as the composer's shortcut search returns it.
struct ShortcutEntity {
    Q_GADGET
    Q_PROPERTY(qint64 frId MEMBER frId)
    Q_PROPERTY(QString templateName MEMBER templateName)
    Q_PROPERTY(qint64 categoryId MEMBER categoryId)
    Q_PROPERTY(QString categoryName MEMBER categoryName)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString shortcutCode MEMBER shortcutCode)

public:
    qint64 frId = 0;
    QString templateName;
    qint64 categoryId = 0;
    QString categoryName;
    QString content;
    QString shortcutCode;
    // The image address, under the plural key "images".
    std::optional<QString> images;

    // Compares every member, images included, so two entries with the same frId but different
    // content are unequal.
    bool operator==(const ShortcutEntity&) const = default;

    static std::span<const RecordField<ShortcutEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static ShortcutEntity fromJson(const QJsonObject& json);
    static QList<ShortcutEntity> toList(const QJsonValue& list);
    QJsonObject toJson() const;
};
