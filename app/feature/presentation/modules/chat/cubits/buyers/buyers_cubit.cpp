/*
 * Keeps the inbox's conversation list as one published state and mirrors it into the list model
 * that views read. A load publishes the loading state, then fetches at once or after the query
 * pause; its page is merged into the rows held at that moment, and its failure puts back what a
 * refresh cleared. Changes are made on a copy of the state, which is then published whole, and
 * showRows follows each change to bring the model in line.
 */
#include "cubits/buyers/buyers_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/request_failure.h"
#include "core/services/ui_context.h"
#include "core/utils/clock.h"
#include "core/utils/detached_task.h"
#include "cubits/buyers/buyers_list_rules.h"
#include "feature/domain/entities/conversation/conversation_list_response.h"
#include "feature/domain/usecases/chat/get_conversation_list_use_case.h"
#include "feature/domain/usecases/chat/unread_message_use_case.h"
#include "injection/service_locator.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <algorithm>
#include <utility>

Q_LOGGING_CATEGORY(lcInbox, "pelnari.inbox")

BuyersCubit::BuyersCubit(QObject* parent)
    : BuyersCubit(di().get<GetConversationListUseCase>(), di().get<UnreadMessageUseCase>(),
                  Clock::system(), parent) {}

BuyersCubit::BuyersCubit(GetConversationListUseCase& list, UnreadMessageUseCase& unread,
                         Clock& clock, QObject* parent)
    : Cubit(BuyersState{}, parent)
    , m_list(list)
    , m_unread(unread)
    , m_clock(clock)
    , m_rows([](const ConversationEntity& row) { return row.buyerId; }, this) {
    // The role is computed from the state and stored in no row, so a new selection alone changes
    // no row: showRows has to announce it.
    m_selectedRole = m_rows.addExtraRole("selected", [this](const ConversationEntity& row, int) {
        return QVariant(state().isActive(row.buyerId));
    });
    // Queued: a view asks for more while the model announces a change.
    connect(&m_rows, &KeyedListModelBase::fetchMoreRequested, this, &BuyersCubit::loadNextPage,
            Qt::QueuedConnection);
    connect(this, &CubitBase::stateChanged, this, &BuyersCubit::showRows);
}

// The debounce callback uses this object, and m_debounceTimer is declared before m_loads and
// m_rows, so left alone it would be destroyed after them. Both timers therefore go first.
BuyersCubit::~BuyersCubit() {
    m_debounceTimer.reset();
    m_batchTimer.reset();
}

void BuyersCubit::onClosed() {
    m_debounceTimer.reset();
    m_batchTimer.reset();
    m_pendingUpdates.clear();
}

// The clock can repeat a millisecond or step back. With a last time of 5000, a clock at 4990 gives
// 5001 and a clock at 5200 gives 5200.
qint64 BuyersCubit::nextTime() const {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    return state().time ? std::max(now, *state().time + 1) : now;
}

BuyersState BuyersCubit::withRows(RowList<ConversationEntity> rows) const {
    BuyersState next = state();
    next.buyers = std::move(rows);
    next.time = nextTime();
    return next;
}

void BuyersCubit::startLoad(std::optional<ConversationParam> param, bool isReset, bool isRefresh,
                            bool enableDelay) {
    runDetached(getConversationList(std::move(param), isReset, isRefresh, enableDelay));
}

// The model's request arrives queued, so the state may have moved on since: during a load, after a
// failure or past the last page this does nothing.
void BuyersCubit::loadNextPage() {
    if (state().fetchStatus == DataStatusEnum::loaded && !state().isLastPage)
        startLoad(std::nullopt, false, false, false);
}

QCoro::Task<> BuyersCubit::getConversationList(std::optional<ConversationParam> param, bool isReset,
                                               bool isRefresh, bool enableDelay) {
    BuyersState next = state();
    if (isReset) {
        next = BuyersState{};
    } else if (isRefresh || param) {
        // A refresh asks the current query again and ignores a `param` passed with it. Both kinds
        // start at cursor 0 without rows, but only a new query also drops the open conversation.
        next.param = isRefresh ? state().param : *param;
        next.param.cursor = 0;
        next.buyers.clear();
        next.isLastPage = false;
        next.time = nextTime();
        next.messageError.reset();
        if (!isRefresh)
            next.buyerActive = BuyerActiveEntity{};
    }
    next.fetchStatus = DataStatusEnum::loading;
    // A refresh asked while another is on its way keeps what the first one cleared.
    if (isRefresh && !isReset) {
        // Read before the cleared state is published below; afterwards state() no longer has these
        // rows.
        if (!m_beforeRefresh)
            m_beforeRefresh = Listed{state().buyers, state().param.cursor, state().isLastPage};
    } else {
        m_beforeRefresh.reset();
    }
    // The next page continues the same query, so it leaves the generation alone and lookups begun
    // for that query stay valid.
    const bool newQuery = isReset || isRefresh || param;
    if (newQuery)
        ++m_queryGeneration;
    // A load in flight belongs to the query this one replaces.
    m_loads.advance();
    emitState(std::move(next));
    if (enableDelay) {
        onDelayedConversations(state().param);
        co_return;
    }
    const ConversationParam query = state().param;
    co_await fetchPage(query);
}

void BuyersCubit::onDelayedConversations(const ConversationParam& param) {
    // Each call restarts the pause: after calls at 0 and 500 ms, one request goes out at 1200 ms,
    // with the second call's query.
    m_debounceTimer.reset();
    m_loads.advance();
    m_debounceTimer = m_clock.singleShot(queryPause, [this, param] {
        m_debounceTimer.reset();
        runDetached(fetchPage(param));
    });
}

QCoro::Task<> BuyersCubit::fetchPage(ConversationParam param) {
    return awaitedRequest(
        *this, m_loads, invokeKeeping(m_list, param),
        [this, param](const ConversationListResponse& page) { applyPage(param, page); },
        [this](const RequestFailure& failure) {
            // Without a page to show it on, a failure that is not the server's publishes
            // nothing.
            if (!failure.fromServer && !UiContext::instance().isMounted())
                return;
            BuyersState next = state();
            next.fetchStatus = DataStatusEnum::failed;
            next.time = nextTime();
            // A failed refresh lists again what it cleared, under the rows that events
            // brought meanwhile: the failure is told over them, never in their place.
            if (m_beforeRefresh) {
                const Listed before = *std::exchange(m_beforeRefresh, std::nullopt);
                buyers_rules::mergePage(next.buyers, before.rows.toList());
                // The refresh had set the cursor to 0 and isLastPage to false; both return with
                // the rows they describe.
                next.param.cursor = before.cursor;
                next.isLastPage = before.isLastPage;
            }
            // The server's text when it gave one; without one the text shown before stays, and
            // with none shown before the fixed one is told.
            if (!failure.fromServer)
                next.messageError = qtTrId("buyers_list_failed");
            else if (const std::optional<QString> text = failure.serverMessage())
                next.messageError = *text;
            if (!next.messageError)
                next.messageError = qtTrId("buyers_list_failed");
            emitState(std::move(next));
        });
}

void BuyersCubit::applyPage(const ConversationParam& param, const ConversationListResponse& page) {
    m_beforeRefresh.reset();
    // The rows as they are now: row updates made while the page was on its way stay.
    RowList<ConversationEntity> rows = state().buyers;
    const QList<ConversationEntity> data = page.data.value_or(QList<ConversationEntity>());
    buyers_rules::mergePage(rows, data);
    countWaitingEventsIn(data);
    // The merge appends new rows at the end whatever their dates, so after a later page the list
    // is sorted newest first. A first page keeps the order the merge gave it.
    if (param.cursor != 0)
        buyers_rules::sortBySendDate(rows);
    BuyersState next = withRows(std::move(rows));
    // A page without a next cursor leaves the cursor as it was; one without hasMore counts as the
    // last, which stops loadNextPage.
    if (page.nextCursor)
        next.param.cursor = *page.nextCursor;
    next.isLastPage = !page.hasMore.value_or(false);
    next.fetchStatus = DataStatusEnum::loaded;
    next.messageError.reset();
    if (param.cursor == 0)
        qCInfo(lcInbox) << "inbox first page:" << next.buyers.count() << "conversations";
    emitState(std::move(next));
}

void BuyersCubit::selectBuyer(std::optional<ConversationEntity> buyer, BuyerOngoingEnum stage,
                              bool nullableUnreadMessageCount) {
    const ConversationEntity* previous = state().activeConversation();
    const bool wasSelected = previous && state().buyerActive->ongoing == BuyerOngoingEnum::selected;
    // Under the "unread" filter, for example, the conversation being left goes from the list.
    // removeBuyer publishes a new state, so `previous` must not be used after it, and the rows
    // below are read only then.
    if (wasSelected && buyers_rules::leavesListAfterReading(state().param, *previous))
        removeBuyer(previous->buyerId);
    RowList<ConversationEntity> rows = state().buyers;
    if (buyer && nullableUnreadMessageCount) {
        const int index = buyers_rules::indexOfBuyer(rows, buyer->buyerId);
        if (index >= 0 && rows.at(index).unreadMessageCount) {
            ConversationEntity row = rows.at(index);
            row.unreadMessageCount.reset();
            rows.replace(index, std::move(row));
        }
    }
    BuyersState next = withRows(std::move(rows));
    next.buyerActive = BuyerActiveEntity{std::move(buyer), stage};
    emitState(std::move(next));
}

void BuyersCubit::selectBuyerById(qint64 buyerId, int stage) {
    const int index = buyers_rules::indexOfBuyer(state().buyers, buyerId);
    if (index < 0)
        return;
    selectBuyer(state().buyers.at(index), static_cast<BuyerOngoingEnum>(stage));
}

// Publishes a new time even when no row matched, and leaves the active conversation as it is.
void BuyersCubit::removeBuyer(qint64 buyerId) {
    RowList<ConversationEntity> rows = state().buyers;
    rows.removeIf([buyerId](const ConversationEntity& row) { return row.buyerId == buyerId; });
    emitState(withRows(std::move(rows)));
}

void BuyersCubit::showRows() {
    // Announced before the rows change, so a view that reaches the new end asks for more.
    m_rows.setCanFetchMore(state().fetchStatus == DataStatusEnum::loaded && !state().isLastPage);
    // Rows still shared with the model are the ones it already shows, so a change of status or
    // selection alone does not set them again.
    if (!state().buyers.isSharedWith(m_rows.items()))
        m_rows.setItems(state().buyers);
    const std::optional<qint64> selected = state().activeBuyerId();
    // Going from buyer 5 to buyer 8 announces the role for both; clearing the selection then
    // announces it for 8 alone. This follows setItems, so the model already holds the current
    // rows.
    if (selected != m_shownSelection) {
        QList<qint64> changed;
        if (m_shownSelection)
            changed.append(*m_shownSelection);
        if (selected)
            changed.append(*selected);
        m_shownSelection = selected;
        m_rows.extraRoleChanged(m_selectedRole, changed);
    }
}
