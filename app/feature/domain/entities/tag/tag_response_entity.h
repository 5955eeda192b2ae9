/*
 * Declares the value type for a save result, in which the tag, the group and the agent can each be
 * empty on their own.
 */
#pragma once

#include "core/abstract/record_fields.h"
#include "feature/domain/entities/tag/tag_entity.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// The result of saving a buyer's tag, group and agent.
struct TagResponseEntity {
    Q_GADGET

public:
    // Check that it holds a value before use; a present tag may still have empty members, as these
    // are optional too.
    std::optional<TagEntity> tagBuyer;
    std::optional<qint64> groupId;
    std::optional<QString> groupName;
    std::optional<qint64> agentId;
    std::optional<QString> agentName;

    bool operator==(const TagResponseEntity&) const = default;

    static std::span<const RecordField<TagResponseEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static TagResponseEntity fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
