#pragma once

#include "core/services/http/api_query.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

// The inbox query.
struct ConversationParam {
    Q_GADGET
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)
    Q_PROPERTY(QString search MEMBER search)
    Q_PROPERTY(qint64 cursor MEMBER cursor)

public:
    qint64 pageSize = 25;
    QString search;
    std::optional<QString> status;
    std::optional<QStringList> storeIds;
    std::optional<qint64> viewId;
    std::optional<QStringList> tagIds;
    std::optional<QString> sentiment;
    qint64 cursor = 0;
    std::optional<QString> orderId;

    // What a copy may change; the view id is always kept (see setViewId).
    struct Changes {
        std::optional<qint64> cursor;
        std::optional<QString> orderId;
        std::optional<qint64> pageSize;
        std::optional<QString> search;
        std::optional<QString> sentiment;
        std::optional<QString> status;
        std::optional<QStringList> storeIds;
        std::optional<QStringList> tagIds;
        bool nullableStatus = false;
        bool nullableSentiment = false;
    };

    bool operator==(const ConversationParam&) const = default;

    // The query the inbox starts from: 25 rows, no search, cursor 0, no filter.
    static ConversationParam initial() { return {}; }

    // The query of an inbox page. "order_id" is a bare name without "=" when there is no
    // order id; every other key carries "=", with the empty text for no value.
    ApiQuery toParams() const;
    ConversationParam copyWith(const Changes& changes) const;
    // A query on another view; tag ids and sentiment belong to the old view and are dropped.
    ConversationParam setViewId(std::optional<qint64> newViewId) const;
    // Any search, order id, view or filter narrows the list.
    bool isAllFiltered() const;
    // Only the filters of the filter panel: status, stores, tags, sentiment.
    bool filterActive() const;
};
