#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <optional>

// The query of a store's product list. The store goes into the path.
struct ProductParam {
    Q_GADGET
    Q_PROPERTY(qint64 storeId MEMBER storeId)
    Q_PROPERTY(qint64 page MEMBER page)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)

public:
    static constexpr qint64 kPageSize = 25;

    qint64 storeId = 0;
    std::optional<QString> q;
    qint64 page = 1;
    qint64 pageSize = kPageSize;

    bool operator==(const ProductParam&) const = default;

    // The list request's query: q (null when not searched, sent as the bare name), page,
    // pageSize.
    QJsonObject toGetListJson() const;
    QJsonObject toJson() const;

    // The same store and search on another page.
    ProductParam copyWith(qint64 newPage) const;
};
