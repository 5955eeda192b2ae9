/*
 * Pages through the stores with status "issue" and mirrors them into a list model for the view.
 * load() or loadMore() emits a loading state that names the page, requestPage() fetches it, and
 * the answer is folded into the state, whose change signal makes showRows() update the model.
 * load() has to come first, because paging is allowed only from a loaded state.
 */
#include "cubits/sync_global_stores/sync_global_stores_cubit.h"

#include "feature/domain/entities/store/channel_store_param.h"
#include "feature/domain/usecases/channel/get_channel_stores_use_case.h"
#include "injection/service_locator.h"

namespace {

ChannelStoreParam issuePage(int page) {
    ChannelStoreParam param;
    param.search = QString();
    param.channelType = QString();
    param.page = page;
    param.perPage = SyncGlobalStoresState::kPageSize;
    param.status = QStringLiteral("issue");
    return param;
}

// The parameter lives in this frame: the request reads it after its first suspension.
QCoro::Task<QList<ChannelStoreEntity>> storesPage(GetChannelStoresUseCase& stores,
                                                  ChannelStoreParam param) {
    co_return co_await stores.invoke(param);
}

} // namespace

SyncGlobalStoresCubit::SyncGlobalStoresCubit(QObject* parent)
    : SyncGlobalStoresCubit(di().get<GetChannelStoresUseCase>(), parent) {}

SyncGlobalStoresCubit::SyncGlobalStoresCubit(GetChannelStoresUseCase& stores, QObject* parent)
    : Cubit(SyncGlobalStoresState{}, parent)
    , m_stores(stores)
    , m_rows([](const ChannelStoreEntity& row) { return row.storeId.value_or(-1); }, this) {
    m_rows.addExtraRole("channelIcon", [](const ChannelStoreEntity& row, int) {
        return QVariant(row.getIconAssetChannel().value_or(QString()));
    });
    // The view asks the model for more rows when it nears the end; loadMore() ignores the signal
    // while a page is loading or after a failure.
    connect(&m_rows, &KeyedListModelBase::fetchMoreRequested, this,
            &SyncGlobalStoresCubit::loadMore);
    connect(this, &CubitBase::stateChanged, this, &SyncGlobalStoresCubit::showRows);
}

void SyncGlobalStoresCubit::load() {
    requestPage(state().loadingFirstPage());
}

void SyncGlobalStoresCubit::loadMore() {
    if (state().canLoadMore())
        requestPage(state().loadingNextPage());
}

// The page number is read before the state is moved away. The callbacks work on state() as it is
// when the answer arrives, so the addsRows emitted here decides whether the page replaces or
// extends the rows.
void SyncGlobalStoresCubit::requestPage(SyncGlobalStoresState loading) {
    const int page = loading.page;
    emitState(std::move(loading));
    request(
        storesPage(m_stores, issuePage(page)),
        [this](QList<ChannelStoreEntity> stores) { emitState(state().withPage(stores)); },
        [this](const RequestFailure&) { emitState(state().failed()); });
}

// Runs on each state change, including those that only alter the status. The rows are handed to
// the model only when it does not already share them, which spares the view an update.
void SyncGlobalStoresCubit::showRows() {
    m_rows.setCanFetchMore(state().canLoadMore());
    if (!state().rows.isSharedWith(m_rows.items()))
        m_rows.setItems(state().rows);
}
