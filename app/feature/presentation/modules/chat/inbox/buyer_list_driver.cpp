/*
 * Turns each state the buyers cubit publishes into the few properties the list binds to, and turns
 * taps, long presses, scrolling and notifications into cubit calls or signals. State enters
 * through onState, which compares it with the cached values, emits a signal for what moved and
 * then lets a waiting notification resolve. A tapped row and a notified one share startSelection
 * and markRead, so both pass through the same two stages. The cubits are held by QPointer and can
 * disappear at run time, so entry points test them before use.
 */
#include "inbox/buyer_list_driver.h"

#include "core/utils/clock.h"
#include "core/utils/detached_task.h"
#include "cubits/buyers/buyers_list_rules.h"
#include "feature/domain/usecases/chat/read_message_use_case.h"
#include "injection/service_locator.h"

namespace {

// `read` is kept only as a reference and must outlive the request. The driver may be destroyed
// while the request is under way, so it comes as a QPointer.
QCoro::Task<> readOnServer(ReadMessageUseCase& read, qint64 buyerId,
                           QPointer<BuyerListDriver> driver, std::function<void(qint64)> onRead) {
    bool ok = false;
    try {
        co_await read.invoke(buyerId);
        ok = true;
    } catch (...) {
        // A failed read leaves the unread total as the backend has it.
    }
    // onRead holds the driver's raw `this`, so the QPointer has to be tested after the await,
    // right before the call.
    if (ok && driver)
        onRead(buyerId);
}

} // namespace

BuyerListDriver::BuyerListDriver(QObject* parent)
    : BuyerListDriver(di().get<ReadMessageUseCase>(), Clock::system(), parent) {}

BuyerListDriver::BuyerListDriver(ReadMessageUseCase& read, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_read(read)
    , m_clock(&clock) {}

BuyerListDriver::~BuyerListDriver() {
    // The timer's callback captures `this`, so the pause is dropped before the members are
    // destroyed.
    m_selectTimer.reset();
}

int BuyerListDriver::displayOf(const BuyersState& state) {
    // Only a load from cursor 0 hides the list, even when rows are present. With cursor 40, rows
    // and a load under way, the tests fall through to List and onState reports loadingMore
    // instead.
    if (state.param.cursor == 0 && state.fetchStatus == DataStatusEnum::loading)
        return Skeleton;
    if (state.messageError && state.buyers.isEmpty())
        return Error;
    if (state.buyers.isEmpty())
        return Empty;
    return List;
}

QString BuyerListDriver::emptyTextOf(const ConversationParam& param) {
    return param.isAllFiltered() ? qtTrId("inbox_data_not_found") : qtTrId("inbox_no_message");
}

bool BuyerListDriver::wantsNextPage(const BuyersState& state) {
    // A failed status does not block the request, so reaching the end again after a failure asks
    // once more.
    return state.fetchStatus != DataStatusEnum::loading && !state.isLastPage;
}

void BuyerListDriver::setBuyers(BuyersCubit* buyers) {
    if (m_buyers == buyers)
        return;
    // Without this the former holder would keep driving onState. On the first call the connection
    // is a default one and nothing happens.
    disconnect(m_listening);
    m_buyers = buyers;
    if (buyers) {
        // Starts from the holder's present status, so a failure that happened before it was
        // attached is not toasted by the onState call below.
        m_lastStatus = buyers->state().fetchStatus;
        m_listening = connect(buyers, &CubitBase::stateChanged, this, &BuyerListDriver::onState);
    }
    emit holdersChanged();
    // stateChanged reports only later changes, so the present state is taken over by hand. With a
    // null holder onState returns early and the cached values stay as they were.
    onState();
}

// QML calls this once the declared properties are set, so a holder given explicitly wins over one
// found above. The buyers cubit goes through setBuyers because it also has to be connected.
void BuyerListDriver::componentComplete() {
    if (!m_buyers)
        setBuyers(providedHolder<BuyersCubit>(this));
    if (!m_messages)
        m_messages = providedHolder<MessagesCubit>(this);
    if (!m_chatAction)
        m_chatAction = providedHolder<ChatActionCubit>(this);
    if (!m_selection)
        m_selection = providedHolder<SelectionBuyerCubit>(this);
}

void BuyerListDriver::onState() {
    if (!m_buyers)
        return;
    const BuyersState& state = m_buyers->state();
    const int display = displayOf(state);
    const QString empty = emptyTextOf(state.param);
    const QString error = state.messageErrorText();
    // The three values share one signal, so the texts are compared too: the empty text can change
    // with the filters while the display stays Empty.
    if (display != m_display || empty != m_emptyText || error != m_errorText) {
        m_display = display;
        m_emptyText = empty;
        m_errorText = error;
        emit displayChanged();
    }
    const bool loadingMore = state.fetchStatus == DataStatusEnum::loading && display == List;
    if (loadingMore != m_loadingMore) {
        m_loadingMore = loadingMore;
        emit loadingMoreChanged();
    }
    const bool open = state.activeBuyerId().has_value();
    if (open != m_conversationOpen) {
        m_conversationOpen = open;
        emit conversationOpenChanged();
    }
    const bool viewApplied = state.param.viewId.has_value();
    if (viewApplied != m_viewApplied) {
        m_viewApplied = viewApplied;
        emit viewAppliedChanged();
    }
    // A failure with rows on screen is told once, when the load fails; one without rows
    // takes the list's place instead.
    if (state.fetchStatus == DataStatusEnum::failed && m_lastStatus != DataStatusEnum::failed &&
        state.messageError && !state.buyers.isEmpty())
        emit effect(Effect::toastError(*state.messageError));
    // Recorded before resolvePending, which can select a buyer and so bring a new state back into
    // onState; a nested pass must not see the old status and toast the same failure again.
    m_lastStatus = state.fetchStatus;
    resolvePending();
}

void BuyerListDriver::select(qint64 buyerId) {
    if (!m_buyers)
        return;
    const BuyersState& state = m_buyers->state();
    // A second tap on the active row neither restarts its pause nor reads it again.
    if (state.activeBuyerId() == buyerId)
        return;
    const int index = buyers_rules::indexOfBuyer(state.buyers, buyerId);
    if (index < 0)
        return;
    // Copied, with its unread count taken, before startSelection changes the state this row lives
    // in.
    const ConversationEntity row = state.buyers.at(index);
    const bool unread = row.unreadMessageCount.value_or(0) > 0;
    startSelection(row);
    if (unread)
        markRead(buyerId);
}

void BuyerListDriver::openOnPhone(qint64 buyerId) {
    if (!m_buyers)
        return;
    const BuyersState& state = m_buyers->state();
    // While the overlay is open a tap on whichever row only clears the active conversation;
    // buyerId is not looked at.
    if (state.activeStageValue() == int(BuyerOngoingEnum::selecting)) {
        m_buyers->selectBuyer(std::nullopt, BuyerOngoingEnum::none);
        return;
    }
    const int index = buyers_rules::indexOfBuyer(state.buyers, buyerId);
    if (index < 0)
        return;
    const ConversationEntity& row = state.buyers.at(index);
    emit conversationPageRequested(buyerId, row.buyerName.value_or(QString()),
                                   row.storeId.value_or(-1));
}

void BuyerListDriver::openPageOf(qint64 buyerId, qint64 storeId) {
    QString name;
    if (m_buyers) {
        const auto& rows = m_buyers->state().buyers;
        const int index = buyers_rules::indexOfBuyer(rows, buyerId);
        // Unlike openOnPhone, a buyer missing from the list still gets its page, with an empty
        // name.
        if (index >= 0)
            name = rows.at(index).buyerName.value_or(QString());
    }
    emit conversationPageRequested(buyerId, name, storeId);
}

void BuyerListDriver::holdOnPhone(qint64 buyerId) {
    if (!m_buyers)
        return;
    const BuyersState& state = m_buyers->state();
    const int index = buyers_rules::indexOfBuyer(state.buyers, buyerId);
    // No timer is started here, so the stage stays at `selecting` until another call changes it.
    if (index >= 0)
        m_buyers->selectBuyer(state.buyers.at(index), BuyerOngoingEnum::selecting, false);
}

void BuyerListDriver::startSelection(const ConversationEntity& row) {
    m_buyers->selectBuyer(row, BuyerOngoingEnum::selecting);
    const qint64 buyerId = row.buyerId;
    // Replacing the timer drops the earlier pause: with row A tapped at 0 ms and row B at 300 ms,
    // A is never `selected` and B is at 800 ms. The row is captured by value because the reference
    // does not last that long.
    m_selectTimer = m_clock->singleShot(selectPause, [this, buyerId, row] {
        m_selectTimer.reset();
        if (!m_buyers)
            return;
        // The row as the list holds it now: realtime updates may have changed it meanwhile.
        const auto& rows = m_buyers->state().buyers;
        const int index = buyers_rules::indexOfBuyer(rows, buyerId);
        // If the row left the list during the pause, the copy from the tap is used.
        m_buyers->selectBuyer(index >= 0 ? rows.at(index) : row, BuyerOngoingEnum::selected);
    });
}

void BuyerListDriver::markRead(qint64 buyerId) {
    runDetached(
        readOnServer(m_read, buyerId, this, [this](qint64 id) { emit conversationRead(id); }));
}

void BuyerListDriver::selectForRead(qint64 buyerId, bool value) {
    if (!m_selection)
        return;
    // Unticking comes before the cap test, so it still works with 25 chosen. With 24 chosen a tick
    // goes through; with 25 it is refused.
    if (!value) {
        m_selection->removeBuyer(buyerId);
    } else if (m_selection->state().buyerIds.size() >= readSelectionCap) {
        emit effect(Effect::toastError(qtTrId("inbox_max_selected")));
    } else {
        m_selection->addBuyer(buyerId);
    }
}

void BuyerListDriver::scrolledToEnd() {
    // Later, not while the view lays out the end it just reached.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Tested when the queued call runs, so a load that began in between prevents a second
            // request.
            if (m_buyers && wantsNextPage(m_buyers->state()))
                runDetached(m_buyers->getConversationList());
        },
        Qt::QueuedConnection);
}

void BuyerListDriver::setPendingNotification(qint64 buyerId, qint64 storeId) {
    if (m_chatAction)
        m_chatAction->changeChatAction(ChatActionEnum::buyersView);
    const bool listed = m_buyers && !m_buyers->state().buyers.isEmpty();
    // Replaces a notification still waiting. The flag remembers that no rows were there on
    // arrival, which resolvePending needs later.
    m_pending = Pending{buyerId, storeId, !listed};
    resolvePending();
}

void BuyerListDriver::resolvePending() {
    if (!m_pending || !m_buyers || m_buyers->state().buyers.isEmpty())
        return;
    // Taken out before acting, because startSelection can lead back here through onState. It also
    // means one attempt: a buyer missing from the first list with rows is not waited for.
    const Pending pending = *std::exchange(m_pending, std::nullopt);
    const auto& rows = m_buyers->state().buyers;
    const int index = buyers_rules::indexOfBuyerInStore(rows, pending.buyerId, pending.storeId);
    if (index >= 0) {
        const ConversationEntity row = rows.at(index);
        startSelection(row);
        // Read whatever the unread count says, unlike in select.
        markRead(row.buyerId);
        if (pending.beforeFirstList) {
            emit profileRequested(row.buyerId);
            if (m_messages)
                m_messages->getMessages(row.buyerId, true);
        }
    }
    // Also reached when no row matched.
    emit scrollToTopRequested();
}
