/*
 * Describes an agent group together with its stores and its mark in a selection table. The id and
 * name are plain values, while the details that may be absent are optional.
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

// One agent group.
struct GroupEntity {
    Q_GADGET
    Q_PROPERTY(qint64 groupId MEMBER groupId)
    Q_PROPERTY(QString groupName MEMBER groupName)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    std::optional<qint64> userId;
    qint64 groupId = 0;
    QString groupName;
    std::optional<QString> description;
    std::optional<qint64> totalAgent;
    // Absent means the stores are not known here; an empty list is a separate value.
    std::optional<QList<ChannelStoreEntity>> groupStores;
    // Selection mark of the group tables.
    bool isSelected = false;

    // Compares the selection mark too, so selecting a group makes it unequal to its earlier copy.
    bool operator==(const GroupEntity&) const = default;

    static std::span<const RecordField<GroupEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static GroupEntity fromJson(const QJsonObject& json);
    static QList<GroupEntity> toList(const QJsonValue& list);
    QJsonObject toJson() const;

    // Only the selection mark changes in a copy.
    GroupEntity copyWith(std::optional<bool> selected) const;
};
