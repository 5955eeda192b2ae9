#pragma once

#include "feature/domain/entities/tag/tag_entity.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <optional>

// A tag to create (no id) or to edit.
struct CreateTagParam {
    Q_GADGET

public:
    std::optional<qint64> tagId;
    std::optional<QString> tagName;
    std::optional<QString> tagCode;
    std::optional<QString> tagColor;

    bool operator==(const CreateTagParam&) const = default;

    TagEntity toTagEntity() const;
    // The tag body, the same as TagEntity's.
    QJsonObject toJson() const;
};
