#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <optional>

// The query of one buyer's order list in one store. Buyer and store go into the path.
struct OrderParam {
    Q_GADGET
    Q_PROPERTY(qint64 buyerId MEMBER buyerId)
    Q_PROPERTY(qint64 storeId MEMBER storeId)
    Q_PROPERTY(qint64 page MEMBER page)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)

public:
    static constexpr qint64 kPageSize = 25;

    qint64 buyerId = 0;
    qint64 storeId = 0;
    // The search text; empty when the list is not searched.
    std::optional<QString> q;
    qint64 page = 1;
    qint64 pageSize = kPageSize;

    bool operator==(const OrderParam&) const = default;

    // The list request's query: q (null when not searched, sent as the bare name), page,
    // page_size.
    QJsonObject toGetListJson() const;
    QJsonObject toJson() const;

    // The same buyer, store and search on another page.
    OrderParam copyWith(qint64 newPage) const;
};
