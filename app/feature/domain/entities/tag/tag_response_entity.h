#pragma once

#include "feature/domain/entities/tag/tag_entity.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <optional>

// The result of saving a buyer's tag, group and agent.
struct TagResponseEntity {
    Q_GADGET

public:
    std::optional<TagEntity> tagBuyer;
    std::optional<qint64> groupId;
    std::optional<QString> groupName;
    std::optional<qint64> agentId;
    std::optional<QString> agentName;

    bool operator==(const TagResponseEntity&) const = default;

    static TagResponseEntity fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};
