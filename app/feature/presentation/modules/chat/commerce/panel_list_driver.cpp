/*
 * Decides what a commerce list shows and when it loads, leaving the list-specific requests to its
 * subclasses. The display flags are derived from the subclass's summary() on every read, so no
 * separate display state is kept. componentComplete() looks up the holders, shows the rows already
 * held and starts the first load; after that, inbox changes pass through buyersChanged() to
 * follow(), and list changes through listStateChanged().
 */
#include "commerce/panel_list_driver.h"

#include "core/configs/qml/holder_scope.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/message/message_cubit.h"
#include "cubits/message_activity/message_activity_cubit.h"

PanelListDriver::PanelListDriver(QObject* parent)
    : QObject(parent) {}

PanelListDriver::~PanelListDriver() = default;

bool PanelListDriver::skeleton() const {
    const Summary now = summary();
    return now.page == 0 && !now.error;
}

// An error on page 0 ends the skeleton, so a failed first load with 0 rows lands here, while the
// same error over 20 rows leaves them visible.
bool PanelListDriver::errorShown() const {
    const Summary now = summary();
    return !skeleton() && now.error && now.rows == 0;
}

bool PanelListDriver::emptyShown() const {
    return !skeleton() && !errorShown() && summary().rows == 0;
}

bool PanelListDriver::rowsShown() const {
    return !skeleton() && summary().rows > 0;
}

bool PanelListDriver::closed() const {
    const ConversationEntity* conversation = active();
    return conversation && conversation->isClosed.value_or(false);
}

// -1 stands for both no conversation and a conversation without a channel id.
double PanelListDriver::channelIdNumber() const {
    const ConversationEntity* conversation = active();
    return conversation ? double(conversation->channelId.value_or(-1)) : -1.0;
}

void PanelListDriver::reachedEnd() {
    const Summary now = summary();
    // Page 0 means the first load has not arrived, so reaching the end of an empty view must not
    // request a following page.
    if (!now.loading && !now.lastPage && now.page > 0)
        nextPage();
}

void PanelListDriver::refresh() {
    restart();
}

void PanelListDriver::componentComplete() {
    m_buyers = providedHolder<BuyersCubit>(this);
    m_sender = providedHolder<MessageCubit>(this);
    m_activity = providedHolder<MessageActivityCubit>(this);
    // The activity holder has to be looked up before this call, because a subclass's findList()
    // may connect to it.
    if (!findList() || !m_buyers)
        return;
    connect(m_buyers, &CubitBase::stateChanged, this, &PanelListDriver::buyersChanged);
    showRows();
    if (const ConversationEntity* conversation = active()) {
        m_firstLoadFor = m_buyers->state().buyerActive;
        firstLoad(*conversation);
    }
}

void PanelListDriver::listStateChanged() {
    showRows();
    emit listChanged();
    // A later page failed: the rows stay and the failure is told over them.
    const Summary now = summary();
    if (now.error && now.rows > 0)
        emit effect(Effect::toastError(*now.error));
}

MessageCubit* PanelListDriver::sender() const {
    return m_sender;
}

MessageActivityCubit* PanelListDriver::activity() const {
    return m_activity;
}

BuyersCubit* PanelListDriver::buyers() const {
    return m_buyers;
}

const ConversationEntity* PanelListDriver::active() const {
    return m_buyers ? m_buyers->state().activeConversation() : nullptr;
}

void PanelListDriver::buyersChanged() {
    emit conversationChanged();
    const BuyersState& state = m_buyers->state();
    const bool firstLoaded = m_firstLoadFor && state.buyerActive == m_firstLoadFor;
    // The mark is good for one announcement only; choosing the same conversation again later is
    // followed normally.
    m_firstLoadFor.reset();
    if (firstLoaded || !state.buyerActive ||
        state.buyerActive->ongoing != BuyerOngoingEnum::selecting)
        return;
    if (const ConversationEntity* conversation = active())
        follow(*conversation);
}
