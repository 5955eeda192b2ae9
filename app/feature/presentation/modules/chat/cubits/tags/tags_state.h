#pragma once

#include "feature/domain/entities/tag/tag_entity.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The account's tags, page after page: the last page asked for (0 before the first), the tags
// received in order, whether that page came back empty, and the publication time.
struct TagsState {
    Q_GADGET
    QML_VALUE_TYPE(tagsState)
    Q_PROPERTY(qint64 page MEMBER page)
    Q_PROPERTY(QList<TagEntity> tags MEMBER tags)
    Q_PROPERTY(bool isLastPage MEMBER isLastPage)
public:
    qint64 page = 0;
    QList<TagEntity> tags;
    bool isLastPage = false;
    std::optional<qint64> time;

    bool operator==(const TagsState&) const = default;
};
