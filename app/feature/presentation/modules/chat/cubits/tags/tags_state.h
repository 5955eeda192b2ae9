#pragma once

#include "cubits/tags/tag_rows.h"
#include "feature/domain/entities/tag/tag_entity.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The account's tags, page after page: the last page asked for (0 before the first), the tags
// received in order, whether that page ended the list (short, or without a tag not shown yet),
// and the publication time.
struct TagsState {
    Q_GADGET
    QML_VALUE_TYPE(tagsState)
    Q_PROPERTY(qint64 page MEMBER page)
    Q_PROPERTY(QList<TagEntity> tags MEMBER tags)
    Q_PROPERTY(bool isLastPage MEMBER isLastPage)
    Q_PROPERTY(QVariantList rows READ rows)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool empty READ empty)
public:
    qint64 page = 0;
    QList<TagEntity> tags;
    bool isLastPage = false;
    std::optional<qint64> time;

    // Before the first page (and again after a reset).
    bool loading() const { return page == 0; }
    bool empty() const { return page > 0 && tags.isEmpty(); }
    QVariantList rows() const {
        QVariantList out;
        for (const TagEntity& tag : tags)
            out.append(tag_rows::rowOf(tag));
        return out;
    }

    bool operator==(const TagsState&) const = default;
};
