/*
 * Loads the store table page by page and switches single stores on or off, with the cubit's state
 * as the one source of rows and filter. A load puts the filter into a copy of the state, emits it
 * as loading, sends the query and merges the answer into whatever state is current by then. The
 * channel, its type and the page size live in members that getStores sets; filtering, refreshing
 * and load-more reuse them, so getStores has to come first. A status change shows in the row at
 * once and is corrected when the answer says otherwise.
 */
#include "cubits/channel/channel_cubit.h"

#include "core/abstract/numbered_pages.h"
#include "core/abstract/read_back.h"
#include "cubits/channel/channel_marks.h"
#include "feature/domain/entities/store/change_status_param.h"
#include "feature/domain/entities/store/channel_store_param.h"
#include "feature/domain/usecases/channel/change_status_store_use_case.h"
#include "feature/domain/usecases/channel/get_channel_stores_use_case.h"
#include "feature/domain/usecases/channel/get_total_channel_issue_use_case.h"

// The store table of ChannelCubit: the selected channel's pages of stores with their filter,
// the troubled count, and switching a store on or off.

using namespace Qt::Literals::StringLiterals;
using namespace channel_marks;

namespace {

// Text that is not a whole number gives no id instead of 0: " 12 " becomes 12, while empty text or
// "abc" becomes nullopt and the query then carries no channel id.
std::optional<qint64> channelIdOf(const QString& text) {
    bool number = false;
    const qint64 id = text.trimmed().toLongLong(&number);
    return number ? std::optional<qint64>(id) : std::nullopt;
}

} // namespace

// Remembers the channel for later reloads and starts a load. A page above 1 only means "the next
// page": its number is worked out from the rows already held, not taken from the argument.
void ChannelCubit::getStores(const QString& channelId, const QString& channelType, int page,
                             int perPage, const QString& search, const QString& status) {
    m_storeChannelId = channelId;
    m_storeChannelType = channelType;
    // A page size of zero or less becomes 10, which also keeps the page arithmetic in
    // storesArrived from dividing by zero.
    m_storePerPage = perPage > 0 ? perPage : 10;
    ChannelState next = state();
    next.search = search;
    next.status = status.isEmpty() ? std::nullopt : std::optional(status);
    next.isMarketplace = channelType == "MARKETPLACE"_L1;
    loadStorePage(page <= 1, std::move(next));
}

// Expects a state that already carries the wanted filter. The listed rows are left in place while
// loading, and a first page replaces them only when it arrives.
void ChannelCubit::loadStorePage(bool first, ChannelState next) {
    const qint64 page = first ? 1 : numbered_pages::nextPage(next.stores.size(), m_storePerPage);
    if (first) {
        next.kind = ChannelState::loading;
        next.storesStatus = DataStatusEnum::loading;
        next.storesMessage.clear();
        next.hasMore = true;
        next.loadingMore = false;
    } else {
        next.loadingMore = true;
    }
    // The query has to be built before the state is moved into emitState, because it reads the
    // search text and status from it.
    const ChannelStoreParam param = storeQuery(next, page);
    emitState(std::move(next));
    request(
        m_storeLoads, invokeKeeping(m_useCases.stores, param),
        [this, first](const QList<ChannelStoreEntity>& stores) { storesArrived(stores, first); },
        [this, first](const RequestFailure& failure) {
            // A failed later page is asked for again by the next load-more. A failed page 1
            // leaves the stores listed as they were; with none listed it takes their place.
            ChannelState next =
                state().failedIn(ChannelState::storesOperation, failureText(failure));
            // failedIn has already lowered loadingMore and hasMore is untouched, so loadMoreStores
            // can pass its guard again. The table's own status changes for page 1 only; a failed
            // later page leaves it as it was.
            if (first) {
                next.storesStatus = DataStatusEnum::failed;
                next.storesMessage = next.message;
            }
            emitState(std::move(next));
            emitEffect(Effect::toastError(failureText(failure)));
        });
}

// The filter comes from the state passed in, which may not have been emitted yet, while the
// channel, type and page size come from what getStores remembered.
ChannelStoreParam ChannelCubit::storeQuery(const ChannelState& shown, qint64 page) const {
    ChannelStoreParam param;
    param.search = shown.search;
    param.channelType = m_storeChannelType;
    param.page = page;
    param.perPage = m_storePerPage;
    param.channelId = channelIdOf(m_storeChannelId);
    param.status = shown.status.value_or(QString());
    return param;
}

// Builds on the state current at arrival, not the one the request started from, so anything
// another operation changed in between is kept.
void ChannelCubit::storesArrived(const QList<ChannelStoreEntity>& page, bool first) {
    ChannelState next = state().with(ChannelState::storeLoaded);
    next.loadingMore = false;
    next.storesStatus = DataStatusEnum::loaded;
    next.storesMessage.clear();
    if (first)
        next.stores = RowList<ChannelStoreEntity>();
    // Rows are told apart by store id; rows without an id all share the key -1. The result says
    // whether load-more may ask again.
    next.hasMore = numbered_pages::append(
        next.stores, page, m_storePerPage,
        [](const ChannelStoreEntity& row) { return row.storeId.value_or(-1); });
    // Rows divided by page size, rounded up: 23 rows at 10 a page give (23 + 9) / 10 = 3. An empty
    // table gives 0, which is raised to 1.
    next.page = qMax<qint64>(1, (next.stores.size() + m_storePerPage - 1) / m_storePerPage);
    emitState(std::move(next));
}

void ChannelCubit::getTotalChannelIssue(qint64 channelId) {
    // resetStores passes -1 for a channel without an id; such a call sends nothing and leaves the
    // shown count alone.
    if (channelId <= 0)
        return;
    request(
        m_issueCounts, m_useCases.totalIssue.invoke(channelId),
        [this](qint64 total) {
            // This replaces kind but not storesStatus, so a count arriving while page 1 is still
            // loading does not end the table's loading display.
            ChannelState next = state().with(ChannelState::totalIssue);
            next.troubledCount = int(total);
            emitState(std::move(next));
        },
        [this](const RequestFailure& failure) {
            fail(ChannelState::totalIssueOperation, failureText(failure));
        });
}

// Switches the row first and asks the server afterwards. Ids that are not positive or not in the
// table are ignored, as there would be no row to switch or restore.
void ChannelCubit::onChangeStatus(qint64 storeId, bool status) {
    const auto found =
        std::find_if(state().stores.begin(), state().stores.end(),
                     [&](const ChannelStoreEntity& store) { return store.storeId == storeId; });
    if (storeId <= 0 || found == state().stores.end())
        return;
    // The iterator points into the current state's list, so the old status and the row's position
    // must both be read before the emitState below replaces that state.
    const std::optional<bool> before = found->isActive;
    // Works on the state at the time it is called and finds the row by id, since pages may have
    // been added or replaced while the request ran. If the store is no longer listed, nothing
    // changes.
    const auto switchRow = [this, storeId](std::optional<bool> active) {
        ChannelState next = state();
        for (qsizetype i = 0; i < next.stores.size(); ++i) {
            if (next.stores.at(i).storeId == storeId)
                next.stores.replace(i, next.stores.at(i).copyWith(active));
        }
        return next;
    };
    // The row's index gives the page it is listed on: at 10 rows a page, index 23 is on page 3.
    const qint64 shownPage =
        numbered_pages::nextPage(found - state().stores.begin(), m_storePerPage);
    emitState(switchRow(status));
    ChangeStatusParam param;
    param.storeId = storeId;
    param.status = status;
    // The query is fixed here, with the current filter and the row's page, so changing the filter
    // later does not alter where the store is looked for.
    const auto readBack = [&stores = m_useCases.stores, query = storeQuery(state(), shownPage),
                           storeId] {
        return read_back::rowOf(
            invokeKeeping(stores, query),
            [storeId](const ChannelStoreEntity& store) { return store.storeId == storeId; });
    };
    // The request handle is kept per store, so changes to different stores are tracked apart from
    // each other.
    request(
        m_statusChanges[storeId],
        read_back::write<ChannelStoreEntity>(invokeKeeping(m_useCases.changeStatus, param),
                                             readBack),
        [this, switchRow, status](const read_back::Outcome<QString, ChannelStoreEntity>& outcome) {
            // A row that was read back wins over both the requested and the earlier status: the
            // table shows what that row says, and the operation still ends as failed.
            if (outcome.held) {
                emitState(switchRow(outcome.held->isActive));
                fail(ChannelState::statusOperation, failureText(outcome.lost));
                return;
            }
            // The row already shows the new status from the first emit, so only kind changes here.
            emitState(state().with(ChannelState::changeStatus));
            emitEffect(Effect::toastSuccess(
                qtTrId(status ? "channel_store_activated" : "channel_store_disabled")));
        },
        [this, switchRow, before](const RequestFailure& failure) {
            // The old status returns only when the change surely did not happen. With an unknown
            // outcome the server may have applied it, so the row keeps the requested status.
            if (!failure.outcomeUnknown)
                emitState(switchRow(before));
            fail(ChannelState::statusOperation, failureText(failure));
        });
}

void ChannelCubit::resetStores() {
    ChannelState next = state();
    next.search.clear();
    next.status.reset();
    next.troubledCount = 0;
    emitState(std::move(next));
    // Without a selected channel there are no stores to ask for, so the channel groups are loaded
    // instead and the rest is skipped.
    if (!state().selectedChannel) {
        getAllChannelsGroup(state().channelType);
        return;
    }
    const qint64 channelId = state().selectedChannel->channelId.value_or(-1);
    m_reload = Reload::stores;
    // A channel without an id is passed as empty text, which channelIdOf turns into a query
    // without a channel id.
    getStores(channelId > 0 ? QString::number(channelId) : QString(), state().channelType, 1,
              m_listPageSize);
    getTotalChannelIssue(channelId);
}

// An undefined or null status from QML means no status filter. The new filter always starts again
// at page 1, because the held rows belong to the old one.
void ChannelCubit::applyStoreFilter(const QString& search, const QVariant& status) {
    const bool chosen = status.isValid() && !status.isNull();
    ChannelState next = state();
    next.search = search;
    next.status = chosen ? std::optional(status.toString()) : std::nullopt;
    loadStorePage(true, std::move(next));
}

// Drops the search text too, so that it cannot hide some of the troubled stores.
void ChannelCubit::showTroubledStores() {
    applyStoreFilter(QString(), u"issue"_s);
}

void ChannelCubit::refreshStores() {
    loadStorePage(true, state());
}

// The next page number is derived from the rows held, so a second call before the answer would ask
// for the same page again, and one during a page 1 load would count rows about to be replaced.
void ChannelCubit::loadMoreStores() {
    if (!state().hasMore || state().loadingMore || state().storesLoading())
        return;
    loadStorePage(false, state());
}
