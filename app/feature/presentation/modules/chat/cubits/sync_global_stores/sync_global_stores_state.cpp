/*
 * Derives each paging state from a copy of the current one, so the rows stay visible while a page
 * loads or after it fails. The two loading functions set addsRows, which withPage() reads when the
 * answer comes.
 */
#include "cubits/sync_global_stores/sync_global_stores_state.h"

#include "core/abstract/numbered_pages.h"

SyncGlobalStoresState SyncGlobalStoresState::loadingFirstPage() const {
    SyncGlobalStoresState next = *this;
    next.status = DataStatusEnum::loading;
    next.page = 1;
    next.addsRows = false;
    next.hasMore = true;
    return next;
}

SyncGlobalStoresState SyncGlobalStoresState::loadingNextPage() const {
    SyncGlobalStoresState next = *this;
    next.status = DataStatusEnum::loading;
    // Counted from the rows held: with 50 rows the first store not shown is on page 3, with 30 on
    // page 2.
    next.page = int(numbered_pages::nextPage(rows.size(), kPageSize));
    next.addsRows = true;
    return next;
}

SyncGlobalStoresState
SyncGlobalStoresState::withPage(const QList<ChannelStoreEntity>& stores) const {
    SyncGlobalStoresState next = *this;
    next.status = DataStatusEnum::loaded;
    // The old rows of a reload are dropped only now that page 1 has arrived.
    if (!addsRows)
        next.rows = RowList<ChannelStoreEntity>();
    next.hasMore =
        numbered_pages::append(next.rows, stores, kPageSize, [](const ChannelStoreEntity& row) {
            return row.storeId.value_or(-1);
        });
    return next;
}

SyncGlobalStoresState SyncGlobalStoresState::failed() const {
    SyncGlobalStoresState next = *this;
    next.status = DataStatusEnum::failed;
    return next;
}
