/*
 * Holds the page, page size and search text of a category list query.
 */
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// Query of the category list.
struct CategoryListParam {
    Q_GADGET
    Q_PROPERTY(qint64 page MEMBER page)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)
    Q_PROPERTY(QString search MEMBER search)

public:
    qint64 page = 1;
    // Larger than the 25 that the order, product and template queries use.
    qint64 pageSize = 100;
    QString search;

    bool operator==(const CategoryListParam&) const = default;

    QJsonObject toJson() const;
};
