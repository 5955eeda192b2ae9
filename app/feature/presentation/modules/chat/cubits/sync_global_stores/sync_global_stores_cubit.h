#pragma once

#include "core/abstract/keyed_list_model.h"
#include "core/configs/qml/state_holder.h"
#include "cubits/sync_global_stores/sync_global_stores_state.h"

class GetChannelStoresUseCase;

// The troubled stores of every channel, for the sync-all dialog. Owned by the dialog, so its
// pages go when it closes. A failed page leaves the list as it was, without a message.
class SyncGlobalStoresCubit : public PELNARI_CUBIT(SyncGlobalStoresState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(SyncGlobalStoresCubit, SyncGlobalStoresState)
    Q_PROPERTY(KeyedListModelBase* rows READ rowModel CONSTANT)
public:
    using RowModel = KeyedListModel<ChannelStoreEntity, qint64>;

    explicit SyncGlobalStoresCubit(QObject* parent = nullptr);
    explicit SyncGlobalStoresCubit(GetChannelStoresUseCase& stores, QObject* parent = nullptr);

    RowModel& rows() { return m_rows; }
    KeyedListModelBase* rowModel() { return &m_rows; }

    // Page 1 again, with paging allowed again (also the pull-down refresh).
    Q_INVOKABLE void load();
    // The next page, unless one is loading or an empty page ended the list.
    Q_INVOKABLE void loadMore();

private:
    void requestPage(SyncGlobalStoresState loading);
    void showRows();

    GetChannelStoresUseCase& m_stores;
    RowModel m_rows;
};
