/*
 * Keeps a copy of one conversation, found by buyer id, and derives from it what a menu shows and
 * what its actions send. listen stores the cubits and wires them: a publication of the buyers
 * cubit runs refresh, which looks the conversation up again, while the closing and sync monitors
 * are relayed straight as changed. The getters read the copy, so they are as fresh as the last
 * refresh. Server calls run detached, and the actions return before the answer arrives.
 */
#include "inbox/conversation_actions.h"

#include "core/utils/detached_task.h"
#include "feature/domain/account/account_helper.h"
#include "inbox/buyer_list_driver.h"
#include "injection/service_locator.h"

namespace {

// Completes after the server's answer; the badge follows only an accepted mark.
QCoro::Task<> markUnreadThenCount(QPointer<BuyersCubit> buyers, QPointer<BuyerListDriver> driver,
                                  qint64 buyerId, bool removeActiveBuyer) {
    // `buyers` is used before the first suspension, so the check in markUnread still holds. The
    // driver is needed only after the answer, when it may be gone, and is tested again.
    const bool accepted = co_await buyers->updateUnreadMessage(buyerId, removeActiveBuyer);
    if (accepted && driver)
        emit driver->conversationMarkedUnread();
}

} // namespace

ConversationActions::ConversationActions(QObject* parent)
    : ConversationActions(di().get<AccountHelper>(), parent) {}

ConversationActions::ConversationActions(AccountHelper& account, QObject* parent)
    : QObject(parent)
    , m_account(account) {
    // Some entries depend on the user as well, so they can change while the conversation stays the
    // same.
    connect(&m_account, &AccountHelper::userChanged, this, &ConversationActions::changed);
}

ConversationEntries ConversationActions::entriesFor(const ConversationEntity& conversation,
                                                    const std::optional<UserEntity>& user,
                                                    bool inHeader) {
    ConversationEntries entries;
    // A missing count is taken as 0 and a missing isUnReply as false: no count with isUnReply true
    // offers the entry, a count of 2 does not.
    entries.unread = !inHeader && conversation.unreadMessageCount.value_or(0) == 0 &&
                     conversation.isUnReply.value_or(false);
    entries.hasTag = conversation.tagBuyer && conversation.tagBuyer->tagId.has_value();
    entries.assignedToMe = user && conversation.agentId == user->userId;
    // Both ends count: role ids 1, 2 and 3 qualify, 0 and 4 do not.
    entries.assignOthers = user && user->roleId >= 1 && user->roleId <= 3;
    entries.closed = conversation.isClosed.value_or(false);
    return entries;
}

void ConversationActions::follow(QObject* holder) {
    if (holder)
        connect(holder, SIGNAL(stateChanged()), this, SIGNAL(changed()));
}

void ConversationActions::listen(const Holders& holders) {
    m_buyers = holders.buyers;
    m_setAssign = holders.setAssign;
    m_closeChat = holders.closeChat;
    m_tags = holders.tags;
    m_tagAction = holders.tagAction;
    m_syncBuyer = holders.syncBuyer;
    m_monitorSyncBuyer = holders.monitorSyncBuyer;
    m_monitorSync = holders.monitorSync;
    m_driver = holders.driver;
    if (m_buyers)
        connect(m_buyers, &CubitBase::stateChanged, this, &ConversationActions::refresh);
    follow(m_closeChat);
    follow(m_monitorSyncBuyer);
    refresh();
    // refresh stays silent when the conversation is unchanged, yet syncing and closing may differ
    // with the new holders.
    emit changed();
}

// A buyer id set during QML creation found no list to search; the refresh inside listen makes up
// for it.
void ConversationActions::componentComplete() {
    listen({providedHolder<BuyersCubit>(this), providedHolder<SetAssignCubit>(this),
            providedHolder<CloseChatCubit>(this), providedHolder<TagsCubit>(this),
            providedHolder<TagActionCubit>(this), providedHolder<SyncBuyerCubit>(this),
            providedHolder<MonitorSyncBuyerCubit>(this), providedHolder<MonitorSyncCubit>(this),
            providedHolder<BuyerListDriver>(this)});
}

void ConversationActions::setBuyerId(qint64 buyerId) {
    if (m_buyerId == buyerId)
        return;
    m_buyerId = buyerId;
    refresh();
    // Emitted even if refresh found nothing new, since buyerId and syncing depend on the id
    // itself.
    emit changed();
}

// Every row of the list has one of these, and the list publishes often: the conversation is
// looked up once per publication, by key, and only a change of it is announced.
void ConversationActions::refresh() {
    std::optional<ConversationEntity> found = lookUp();
    if (found == m_conversation)
        return;
    m_conversation = std::move(found);
    emit changed();
}

// The list's row first: it carries the latest tag and assignment; else the open conversation.
std::optional<ConversationEntity> ConversationActions::lookUp() const {
    // Ids of 0 or less, such as the initial -1, stand for no conversation.
    if (!m_buyers || m_buyerId <= 0)
        return std::nullopt;
    const BuyersCubit::RowModel& rows = m_buyers->rows();
    if (const int index = rows.indexOfKey(m_buyerId); index >= 0)
        return rows.at(index);
    const BuyersState& state = m_buyers->state();
    // Reached when the list has no row for this buyer. The open conversation may belong to someone
    // else, so its id must match.
    if (state.buyerActive && state.buyerActive->conversation &&
        state.buyerActive->conversation->buyerId == m_buyerId)
        return state.buyerActive->conversation;
    return std::nullopt;
}

ConversationEntries ConversationActions::entries() const {
    const std::optional<ConversationEntity> current = conversation();
    return current ? entriesFor(*current, m_account.user(), m_inHeader) : ConversationEntries{};
}

bool ConversationActions::syncing() const {
    return m_monitorSyncBuyer && m_monitorSyncBuyer->state().isSyncing(m_buyerId);
}

bool ConversationActions::closing() const {
    // Looks only at the cubit's state and not at the buyer id, so instances sharing that cubit
    // report closing together.
    return m_closeChat && m_closeChat->state().kind == CloseChatState::loading;
}

void ConversationActions::setBuyerIdNumber(double buyerId) {
    // QML numbers are doubles, which hold whole ids exactly up to 2^53; the cast drops a fraction.
    setBuyerId(qint64(buyerId));
}

qint64 ConversationActions::agentId() const {
    const std::optional<ConversationEntity> current = conversation();
    return current ? current->agentId.value_or(-1) : -1;
}

qint64 ConversationActions::groupId() const {
    const std::optional<ConversationEntity> current = conversation();
    return current ? current->groupId.value_or(-1) : -1;
}

qint64 ConversationActions::tagId() const {
    const std::optional<ConversationEntity> current = conversation();
    // Reads `tag`, whereas hasTag goes by tagBuyer->tagId.
    return current ? current->tag.value_or(-1) : -1;
}

QString ConversationActions::buyerName() const {
    const std::optional<ConversationEntity> current = conversation();
    return current ? current->buyerName.value_or(QString()) : QString();
}

void ConversationActions::markUnread(bool removeActiveBuyer) {
    if (m_buyers && present())
        runDetached(markUnreadThenCount(m_buyers, m_driver, m_buyerId, removeActiveBuyer));
}

void ConversationActions::showTags() {
    const std::optional<ConversationEntity> current = conversation();
    if (!current)
        return;
    // The reload is not awaited, so the panel is requested while the tags may still be loading.
    if (m_tags)
        runDetached(m_tags->getTags(true));
    if (m_tagAction)
        m_tagAction->showTags(*current);
}

void ConversationActions::removeTag() {
    const std::optional<ConversationEntity> current = conversation();
    // One call carries agent, group and tag, so the values to keep are passed back and the tag
    // goes as nullopt.
    if (current && m_setAssign)
        runDetached(m_setAssign->updateTag(current->buyerId, current->agentId, current->groupId,
                                           true, std::nullopt));
}

void ConversationActions::assignMe() {
    const std::optional<ConversationEntity> current = conversation();
    const std::optional<UserEntity>& user = m_account.user();
    if (!current || !m_setAssign || !user)
        return;
    // Works as a toggle. For user 7, a conversation with agent 7 is sent without an agent, and one
    // with agent 9 or none is sent with 7.
    const bool mine = current->agentId == user->userId;
    runDetached(m_setAssign->updateTag(current->buyerId,
                                       mine ? std::nullopt : std::optional<qint64>(user->userId),
                                       std::nullopt, false, current->tag));
}

bool ConversationActions::sync() {
    const std::optional<ConversationEntity> current = conversation();
    if (!current)
        return false;
    // Tested before this conversation's own sync, so the toast appears even when both are running.
    if (m_monitorSync && m_monitorSync->state().running()) {
        emit effect(Effect::toastInfo(qtTrId("inbox_sync_all_running")));
        return false;
    }
    if (syncing() || !m_syncBuyer)
        return false;
    runDetached(m_syncBuyer->syncByBuyer(*current));
    // Registers the buyer with the holder that syncing() asks, so that a repeated request can be
    // turned down above.
    if (m_monitorSyncBuyer)
        m_monitorSyncBuyer->add(current->buyerId);
    return true;
}

QVariant ConversationActions::conversationValue() const {
    return m_conversation ? QVariant::fromValue(*m_conversation) : QVariant();
}
