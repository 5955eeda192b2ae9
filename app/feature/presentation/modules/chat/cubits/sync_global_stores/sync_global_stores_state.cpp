#include "cubits/sync_global_stores/sync_global_stores_state.h"

SyncGlobalStoresState SyncGlobalStoresState::loadingFirstPage() const {
    SyncGlobalStoresState next = *this;
    next.status = DataStatusEnum::loading;
    next.page = 1;
    next.hasMore = true;
    return next;
}

SyncGlobalStoresState SyncGlobalStoresState::loadingNextPage() const {
    SyncGlobalStoresState next = *this;
    next.status = DataStatusEnum::loading;
    ++next.page;
    return next;
}

SyncGlobalStoresState
SyncGlobalStoresState::withPage(const QList<ChannelStoreEntity>& stores) const {
    SyncGlobalStoresState next = *this;
    next.status = DataStatusEnum::loaded;
    if (page == 1) {
        next.rows = RowList<ChannelStoreEntity>(stores);
    } else if (stores.isEmpty()) {
        --next.page;
        next.hasMore = false;
    } else {
        next.rows.append(stores);
    }
    return next;
}

SyncGlobalStoresState SyncGlobalStoresState::failed() const {
    SyncGlobalStoresState next = *this;
    next.status = DataStatusEnum::failed;
    if (page > 1 && status == DataStatusEnum::loading)
        --next.page;
    return next;
}
