#pragma once

#include "core/abstract/record_field_values.h"
#include "feature/domain/entities/quick_reply/category_entity.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// A paged category list (the wide dialog's, 15 a page, or the phone tab's, 25 a page): the
// categories shown (never one with id -1), the last page asked for, whether more may come,
// and the search of the current listing.
struct CategoryListState {
    Q_GADGET
    QML_VALUE_TYPE(categoryListState)
    Q_PROPERTY(QVariant categories READ categoryMaps)
    Q_PROPERTY(qint64 page MEMBER page)
    Q_PROPERTY(bool hasMore MEMBER hasMore)
    Q_PROPERTY(QString search MEMBER search)
    Q_PROPERTY(bool loading MEMBER loading)
    Q_PROPERTY(bool loadingMore MEMBER loadingMore)
    Q_PROPERTY(bool failed MEMBER failed)
    Q_PROPERTY(bool empty READ empty)
public:
    QList<CategoryEntity> categories;
    qint64 page = 1;
    bool hasMore = true;
    QString search;
    bool loading = false;
    // A next page is on its way.
    bool loadingMore = false;
    bool failed = false;
    // Rows of the server's pages that the list does not show (id -1).
    qsizetype hidden = 0;

    // How many of the server's rows the pages so far brought.
    qsizetype served() const { return categories.size() + hidden; }
    bool empty() const { return !loading && !failed && categories.isEmpty(); }
    QVariant categoryMaps() const { return record_values::toVariant(categories); }

    bool operator==(const CategoryListState&) const = default;
};
