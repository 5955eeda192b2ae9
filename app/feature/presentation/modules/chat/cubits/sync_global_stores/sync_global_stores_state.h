#pragma once

#include "core/abstract/row_list.h"
#include "core/constants/enums/data_status_enum.h"
#include "feature/domain/entities/store/channel_store_entity.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The stores whose chats a sync of all stores cannot reach, a page of 25 at a time. The next
// page is the one that holds the first store not shown yet; a short page, or one without a
// store not shown yet, ends the paging until the list is loaded again from page 1.
struct SyncGlobalStoresState {
    Q_GADGET
    QML_VALUE_TYPE(syncGlobalStoresState)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool loadingMore READ loadingMore)
    Q_PROPERTY(bool empty READ empty)
    Q_PROPERTY(int page MEMBER page)
    Q_PROPERTY(bool hasMore MEMBER hasMore)
public:
    static constexpr int kPageSize = 25;

    DataStatusEnum status = DataStatusEnum::idle;
    // The page asked for last.
    int page = 1;
    // That page adds to the rows instead of replacing them.
    bool addsRows = false;
    bool hasMore = true;
    RowList<ChannelStoreEntity> rows;

    // Page 1 is on its way: it covers the list.
    bool loading() const { return status == DataStatusEnum::loading && !addsRows; }
    bool loadingMore() const { return status == DataStatusEnum::loading && addsRows; }
    bool empty() const { return rows.isEmpty(); }
    bool canLoadMore() const { return status == DataStatusEnum::loaded && hasMore; }

    SyncGlobalStoresState loadingFirstPage() const;
    SyncGlobalStoresState loadingNextPage() const;
    SyncGlobalStoresState withPage(const QList<ChannelStoreEntity>& stores) const;
    // The rows stay and the paging waits for a pull-down refresh: retrying at once would loop
    // on a view that sits at the end.
    SyncGlobalStoresState failed() const;

    bool operator==(const SyncGlobalStoresState&) const = default;
};
