#include "center_chat_controller.h"

#include "center_content/composer_rules.h"
#include "center_content/conversation_reactions.h"
#include "core/abstract/effect.h"
#include "core/configs/qml/holder_scope.h"
#include "core/utils/clock.h"
#include "core/utils/detached_task.h"
#include "core/utils/error_logger.h"
#include "cubits/ai_assist/ai_assist_cubit.h"
#include "cubits/ai_setting/ai_setting_cubit.h"
#include "cubits/attachment_pinned/attachment_pinned_cubit.h"
#include "cubits/buyer_profile/buyer_profile_cubit.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/buyers/buyers_list_rules.h"
#include "cubits/menu_attachment/menu_attachment_cubit.h"
#include "cubits/message/message_cubit.h"
#include "cubits/message_activity/message_activity_cubit.h"
#include "cubits/message_realtime/message_realtime_cubit.h"
#include "cubits/messages/messages_cubit.h"
#include "cubits/shortcuts/shortcuts_cubit.h"
#include "cubits/sync_buyer/sync_buyer_cubit.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/entities/ai_assist/ai_chat_setting_entity.h"
#include "feature/domain/entities/profile/buyer_profile_entity.h"
#include "injection/service_locator.h"
#include "thread/thread_rules.h"

#include <QPointer>
#include <exception>

namespace {} // namespace

CenterChatController::CenterChatController(QObject* parent)
    : CenterChatController(di(), Clock::system(), parent) {}

CenterChatController::CenterChatController(ServiceLocator& locator, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock) {
    if (locator.isRegistered<AccountHelper>())
        m_account = &locator.get<AccountHelper>();
    readEnterToSend();
    if (m_account)
        connect(m_account, &AccountHelper::settingsChanged, this,
                &CenterChatController::readEnterToSend);
}

CenterChatController::~CenterChatController() = default;

void CenterChatController::componentComplete() {
    Holders found;
    found.buyers = providedHolder<BuyersCubit>(this);
    found.messages = providedHolder<MessagesCubit>(this);
    found.sender = providedHolder<MessageCubit>(this);
    found.realtime = providedHolder<MessageRealtimeCubit>(this);
    found.syncBuyer = providedHolder<SyncBuyerCubit>(this);
    found.activity = providedHolder<MessageActivityCubit>(this);
    found.menu = providedHolder<MenuAttachmentCubit>(this);
    found.shortcuts = providedHolder<ShortcutsCubit>(this);
    found.profile = providedHolder<BuyerProfileCubit>(this);
    found.pinned = providedHolder<AttachmentPinnedCubit>(this);
    found.aiAssist = providedHolder<AIAssistCubit>(this);
    found.aiSetting = providedHolder<AISettingCubit>(this);
    m_featuresFlag.find(this);
    m_unreadCount.find(this);
    found.featuresFlag = m_featuresFlag.get();
    found.unreadCount = m_unreadCount.get();
    setHolders(found);
}

void CenterChatController::setHolders(const Holders& holders) {
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_buyers = holders.buyers;
    m_messages = holders.messages;
    m_sender = holders.sender;
    m_realtime = holders.realtime;
    m_syncBuyer = holders.syncBuyer;
    m_activity = holders.activity;
    m_menu = holders.menu;
    m_shortcuts = holders.shortcuts;
    m_profile = holders.profile;
    m_pinned = holders.pinned;
    m_aiAssist = holders.aiAssist;
    m_aiSetting = holders.aiSetting;
    m_featuresFlag.attach(holders.featuresFlag);
    m_unreadCount.attach(holders.unreadCount);
    if (m_sender)
        m_lastSenderSequence = m_sender->state().sequence;
    if (m_realtime)
        m_lastRealtimeSequence = m_realtime->state().sequence;
    connectHolders();
    emit activeChanged();
    emit activityChanged();
    emit menuChanged();
}

void CenterChatController::connectHolders() {
    // Listeners react to what the holders emit from now on, in this order.
    auto listen = [this](QObject* holder, void (CenterChatController::*react)()) {
        if (auto* cubit = qobject_cast<CubitBase*>(holder))
            m_connections.append(connect(cubit, &CubitBase::stateChanged, this, react));
    };
    listen(m_realtime, &CenterChatController::onRealtime);
    listen(m_sender, &CenterChatController::onSender);
    listen(m_syncBuyer, &CenterChatController::onSyncBuyer);
    listen(m_profile, &CenterChatController::onProfile);
    listen(m_buyers, &CenterChatController::onBuyers);
    listen(m_featuresFlag.get(), &CenterChatController::onFeaturesFlag);
    listen(m_activity, &CenterChatController::activityChanged);
    listen(m_menu, &CenterChatController::menuChanged);
}

const ConversationEntity* CenterChatController::active() const {
    return m_buyers ? m_buyers->state().activeConversation() : nullptr;
}

void CenterChatController::setComposerText(const QString& text) {
    if (m_text == text)
        return;
    m_text = text;
    emit composerTextChanged();
}

void CenterChatController::setAiOpen(bool open) {
    if (m_aiOpen == open)
        return;
    m_aiOpen = open;
    emit aiOpenChanged();
}

bool CenterChatController::textBoxEnabled() const {
    return !m_activity || m_activity->state().textBoxEnable();
}

bool CenterChatController::atMaxLength() const {
    return m_activity && m_activity->state().isMaxCharacter;
}

bool CenterChatController::editing() const {
    return m_activity && m_activity->state().activity == MessageActivityEnum::onEditMessage &&
           m_activity->state().message;
}

std::optional<std::pair<qint64, qint64>> CenterChatController::threadIds() const {
    if (m_fixed)
        return m_fixed;
    const ConversationEntity* conversation = active();
    if (!conversation)
        return std::nullopt;
    return std::pair{conversation->buyerId, conversation->storeId.value_or(-1)};
}

qint64 CenterChatController::buyerId() const {
    const auto ids = threadIds();
    return ids ? ids->first : -1;
}

qint64 CenterChatController::storeId() const {
    const auto ids = threadIds();
    return ids ? ids->second : -1;
}

qint64 CenterChatController::channelId() const {
    const ConversationEntity* conversation = active();
    return conversation ? conversation->channelId.value_or(-1) : -1;
}

QString CenterChatController::storeName() const {
    const ConversationEntity* conversation = active();
    return conversation ? conversation->storeName.value_or(QString()) : QString();
}

bool CenterChatController::closed() const {
    const ConversationEntity* conversation = active();
    return conversation && conversation->isClosed.value_or(false);
}

bool CenterChatController::threadReady() const {
    if (!m_buyers)
        return false;
    const std::optional<BuyerActiveEntity>& chosen = m_buyers->state().buyerActive;
    return chosen && chosen->conversation && chosen->ongoing == BuyerOngoingEnum::selected;
}

bool CenterChatController::shortcutMenuOpen() const {
    return m_menu && m_menu->state().menu == MenuAttachmentMessageEnum::shortcut;
}

int CenterChatController::maxLength() const {
    return static_cast<int>(composer_rules::maxLength);
}

// Enter-to-send follows the user's chat settings, which the account cache holds and renews
// after every change, so a change on the settings page applies at once.
void CenterChatController::readEnterToSend() {
    bool on = false;
    if (m_account && m_account->settings())
        on = m_account->settings()->enterToSendMessage.value_or(false);
    if (on == m_enterToSend)
        return;
    m_enterToSend = on;
    emit enterToSendChanged();
}

bool CenterChatController::composerKey(int key, int modifiers, bool autoRepeat) {
    if (!m_enterToSend)
        return false;
    switch (composer_rules::enterAction(key, Qt::KeyboardModifiers(modifiers), autoRepeat)) {
    case composer_rules::EnterAction::pass:
        return false;
    case composer_rules::EnterAction::send:
        sendMessage();
        return true;
    case composer_rules::EnterAction::swallow:
        return true;
    }
    return false;
}

// ---- selection

void CenterChatController::onBuyers() {
    emit activeChanged();
    // A phone page loaded its conversation when it opened and follows no later selection.
    if (!m_buyers || m_fixed)
        return;
    const conversation_reactions::SelectionSteps steps =
        conversation_reactions::selectionSteps(m_buyers->state(), m_lastLoaded);
    if (steps.reload)
        onSelectedBuyer(*steps.reload);
    if (steps.selecting)
        onSelectingBuyer();
    if (steps.load) {
        m_lastLoaded = steps.load->buyerId;
        onSelectedBuyer(*steps.load);
    }
}

void CenterChatController::openConversation(double buyerId, double storeId) {
    const qint64 id = qint64(buyerId);
    m_fixed = std::pair{id, qint64(storeId)};
    std::optional<ConversationEntity> row;
    if (m_buyers) {
        const auto& rows = m_buyers->state().buyers;
        const int index = buyers_rules::indexOfBuyer(rows, id);
        if (index >= 0)
            row = rows.at(index);
        m_buyers->selectBuyer(row, BuyerOngoingEnum::selected);
    }
    if (m_aiAssist)
        m_aiAssist->reset();
    if (row && row->unreadMessageCount.value_or(0) > 0) {
        m_unreadCount.call("readMessage", Q_ARG(qint64, id));
        const qint64 total = m_unreadCount.state("total").toLongLong();
        if (total > 0)
            m_unreadCount.call("updateUnreadCount", Q_ARG(qint64, total - 1));
    }
    if (m_profile)
        runDetached(m_profile->getProfile(id));
    if (m_messages)
        m_messages->getMessages(id, true);
    if (m_pinned)
        runDetached(m_pinned->getPinnedAttachment(id));
    getChatAssist(row ? &*row : nullptr);
    emit activeChanged();
}

void CenterChatController::onSelectingBuyer() {
    m_aiReload.reset();
    setComposerText(QString());
    if (m_activity)
        m_activity->reset();
    if (m_menu)
        m_menu->closeMenu();
    if (m_aiAssist)
        m_aiAssist->reset();
    if (m_aiSetting)
        m_aiSetting->reset();
    if (m_pinned)
        m_pinned->reset();
}

void CenterChatController::onSelectedBuyer(const ConversationEntity& conversation) {
    const qint64 id = conversation.buyerId;
    if (m_profile)
        runDetached(m_profile->getProfile(id));
    if (m_messages)
        m_messages->getMessages(id, true);
    if (m_pinned)
        runDetached(m_pinned->getPinnedAttachment(id));
    getChatAssist(&conversation);
}

void CenterChatController::getChatAssist(const ConversationEntity* conversation) {
    const qint64 id = conversation ? conversation->buyerId : -1;
    if (m_aiSetting)
        m_aiSetting->setCurrentBuyerId(id);
    if (m_aiAssist)
        m_aiAssist->setCurrentBuyerId(id);
    if (!conversation || !conversation->isClosed.value_or(false)) {
        if (!m_featuresFlag.ask("haveAiChatAssistant"))
            return;
        // Without an open conversation there is no buyer to ask about.
        if (m_aiSetting && conversation)
            runDetached(m_aiSetting->getAIChatSetting(id));
        if (m_aiAssist && conversation && conversation->isOpposite.value_or(false))
            runDetached(m_aiAssist->getAIChatAssist(id));
    }
    setAiOpen(true);
}

void CenterChatController::onFeaturesFlag() {
    if (!m_featuresFlag.state("hasData").toBool())
        return;
    const bool aiOn = m_featuresFlag.ask("haveAiChatAssistant");
    if (m_aiFlagSeen == aiOn)
        return;
    m_aiFlagSeen = aiOn;
    getChatAssist(active());
}

// ---- listeners

void CenterChatController::onRealtime() {
    if (!m_realtime)
        return;
    const MessageRealtimeState& state = m_realtime->state();
    if (state.sequence == m_lastRealtimeSequence || state.kind != MessageRealtimeState::hasData)
        return;
    m_lastRealtimeSequence = state.sequence;
    const MessageEntity& message = state.message;
    const ConversationEntity* conversation = active();
    bool aiRepliesOn = false;
    if (m_aiSetting && m_featuresFlag.ask("haveAiChatAssistant"))
        aiRepliesOn = m_aiSetting->state().isAiActive() && m_aiSetting->state().hasTemplate();
    if (m_fixed) {
        onRealtimeForPage(message, aiRepliesOn);
        return;
    }
    const conversation_reactions::RealtimeSteps steps =
        conversation_reactions::realtimeSteps(message, conversation, aiRepliesOn);
    if (steps.intoThread && m_messages)
        m_messages->queueRealtimeUpdate(message);
    if (steps.markRead)
        m_unreadCount.call("readMessage", Q_ARG(qint64, conversation->buyerId));
    if (steps.reloadAiSuggestions)
        startAiReload();
    if (steps.refreshPinned && m_pinned)
        runDetached(m_pinned->refreshPinnedAttachment(conversation->buyerId));
}

// The page's own conversation takes its messages and read marks; the AI reload and the
// asked-about item follow the active conversation, as on desktop.
void CenterChatController::onRealtimeForPage(const MessageEntity& message, bool aiRepliesOn) {
    const auto [buyer, store] = *m_fixed;
    const bool fromBuyer = message.isOpposite.value_or(false);
    if (m_messages && message.buyerId == buyer && message.storeId == store)
        m_messages->queueRealtimeUpdate(message);
    if (fromBuyer && message.buyerId == buyer)
        m_unreadCount.call("readMessage", Q_ARG(qint64, buyer));
    const ConversationEntity* conversation = active();
    const bool ofActive = conversation && message.buyerId == conversation->buyerId;
    if (ofActive && fromBuyer && aiRepliesOn)
        startAiReload();
    if (ofActive && fromBuyer && m_pinned)
        runDetached(m_pinned->refreshPinnedAttachment(conversation->buyerId));
}

// One pending reload: a burst of buyer messages asks once, for the conversation that was open
// when the last one came, and only while it is still open.
void CenterChatController::startAiReload() {
    const std::optional<qint64> buyer = m_buyers ? m_buyers->state().activeBuyerId() : std::nullopt;
    if (!buyer)
        return;
    m_aiReload = m_clock.singleShot(aiReloadDelay, [this, id = *buyer] {
        m_aiReload.reset();
        if (!m_buyers || !m_aiAssist || m_buyers->state().activeBuyerId() != id)
            return;
        m_aiAssist->setCurrentBuyerId(id);
        runDetached(m_aiAssist->getAIChatAssist(id));
    });
}

void CenterChatController::onSender() {
    if (!m_sender)
        return;
    const MessageState& step = m_sender->state();
    if (step.sequence == m_lastSenderSequence)
        return;
    m_lastSenderSequence = step.sequence;
    if (step.kind == MessageState::initialReply)
        addNewMessage(step.message);
    else if (step.kind == MessageState::updateReply)
        updateMessageAfterSending(step.message, step.success, step.replaced);
}

void CenterChatController::onSyncBuyer() {
    if (!m_syncBuyer)
        return;
    const SyncBuyerState& state = m_syncBuyer->state();
    const bool ended =
        state.kind == SyncBuyerState::success || state.kind == SyncBuyerState::failed;
    if (m_fixed) {
        // A finished sync of the page's conversation brings its thread up to date.
        if (state.kind != SyncBuyerState::success || state.buyer.buyerId != m_fixed->first)
            return;
        if (m_messages)
            m_messages->getMessages(m_fixed->first, true);
        if (m_activity)
            m_activity->reset();
        return;
    }
    const ConversationEntity* conversation = active();
    if (!ended || !conversation || state.buyer.buyerId != conversation->buyerId)
        return;
    if (m_activity)
        m_activity->reset();
    if (m_menu)
        m_menu->closeMenu();
}

void CenterChatController::onProfile() {
    if (!m_profile)
        return;
    const BuyerProfileState& state = m_profile->state();
    if (state.hasData() && state.profile && m_buyers)
        m_buyers->updateBuyerByProfile(*state.profile);
    else if (state.failed())
        emit effect(Effect::toastError(state.message));
}

void CenterChatController::addNewMessage(const MessageEntity& message) {
    const auto ids = threadIds();
    if (ids && m_messages && message.buyerId == ids->first && message.storeId == ids->second)
        m_messages->addMessage(message);
    if (m_buyers)
        m_buyers->updateBuyerFromNewMessage(message);
}

void CenterChatController::updateMessageAfterSending(const MessageEntity& message, bool success,
                                                     const std::optional<MessageEntity>& replaced) {
    // A reply that may have arrived does not mark its row failed.
    if (!success && m_buyers && !thread_rules::isOutcomeUnknown(message))
        m_buyers->updateBuyerAfterFailedReply(message);
    const auto ids = threadIds();
    if (!ids || !m_messages || message.buyerId != ids->first || message.storeId != ids->second)
        return;
    if (success)
        m_messages->updateSendingMessage(message, replaced);
    else
        m_messages->markSendingFailed(message, replaced);
}

// ---- composer

QString CenterChatController::textEdited(const QString& typed) {
    const QString text = composer_rules::cut(typed);
    setComposerText(text);
    const composer_rules::TextEdit edit = composer_rules::textEdited(text);
    if (edit.openShortcuts) {
        m_search.reset();
        if (m_menu)
            m_menu->showMenu(MenuAttachmentMessageEnum::shortcut);
        searchShortcuts(QString());
    } else if (edit.search) {
        m_search = m_clock.singleShot(searchDelay, [this, search = *edit.search] {
            m_search.reset();
            searchShortcuts(search);
        });
    } else if (edit.closeMenu) {
        m_search.reset();
        if (m_menu)
            m_menu->closeMenu();
    }
    if (m_activity)
        m_activity->updateMaxCharacterInput(edit.atMaxLength);
    return text;
}

void CenterChatController::searchShortcuts(const QString& search) {
    if (m_shortcuts)
        runDetached(m_shortcuts->getShortcutData(0, search));
}

void CenterChatController::closeMenu() {
    if (m_menu)
        m_menu->closeMenu();
}

void CenterChatController::onSelectShortcut(const QString& content, const QString& images) {
    const ConversationEntity* conversation = active();
    const composer_rules::ShortcutInsert insert = composer_rules::insertShortcut(
        m_text, content, images.isEmpty() ? std::nullopt : std::optional(images), editing(),
        conversation ? conversation->channelId : std::nullopt);
    if (m_activity)
        m_activity->updateMaxCharacterInput(insert.atMaxLength);
    setComposerText(insert.text);
    if (insert.image && m_activity)
        m_activity->attachImage(insert.image);
    if (m_menu)
        m_menu->closeMenu();
    m_focus = m_clock.singleShot(focusDelay, [this] {
        m_focus.reset();
        requestFocus();
    });
}

void CenterChatController::requestFocus() {
    emit focusRequested(static_cast<int>(m_text.size()));
}

void CenterChatController::editMessage(const MessageEntity& message) {
    if (m_activity) {
        m_activity->reset();
        m_activity->updateMessageActivity(MessageActivityEnum::onEditMessage, message);
    }
    setComposerText(message.content.value_or(QString()));
    requestFocus();
}

void CenterChatController::onSelectAIAssist(const QString& text) {
    const ConversationEntity* conversation = active();
    if (!conversation || !m_sender)
        return;
    MessageCubit::Reply reply;
    reply.content = composer_rules::cut(text.trimmed());
    runDetached(m_sender->replyMessageToMarketPlace(conversation->buyerId,
                                                    conversation->storeId.value_or(-1), reply));
    emit scrollToNewest();
    setAiOpen(false);
}

void CenterChatController::onEditAIAssist(const QString& text) {
    setComposerText(QString());
    const QString kept = composer_rules::cut(text);
    if (m_activity)
        m_activity->updateMaxCharacterInput(kept.size() >= composer_rules::maxLength);
    setComposerText(kept);
    setAiOpen(false);
    requestFocus();
}

// ---- sending

SendInput CenterChatController::sendInput() const {
    SendInput input;
    if (const auto ids = threadIds()) {
        input.buyerId = ids->first;
        input.storeId = ids->second;
    }
    input.text = m_text;
    if (m_activity) {
        const MessageActivityState& activity = m_activity->state();
        if (activity.activity == MessageActivityEnum::onEditMessage)
            input.editing = activity.message;
        if (activity.attachment == MessageAttachmentEnum::image && activity.image &&
            !activity.image->isEmpty())
            input.image = activity.image;
        input.products = activity.products;
        input.orders = activity.orders;
        input.vouchers = activity.vouchers;
    }
    if (m_messages)
        input.thread = m_messages->state().messages;
    return input;
}

void CenterChatController::sendMessage() {
    runDetached(send());
}

void CenterChatController::sendStagedItems() {
    runDetached(sendStaged());
}

QCoro::Task<> CenterChatController::sendStaged() {
    SendInput input;
    if (m_activity) {
        const MessageActivityState& activity = m_activity->state();
        input.products = activity.products;
        input.orders = activity.orders;
        input.vouchers = activity.vouchers;
        m_activity->reset();
    }
    if (m_menu)
        m_menu->closeMenu();
    const ConversationEntity* conversation = active();
    if (!conversation || (m_fixed && conversation->buyerId != m_fixed->first) ||
        !conversation->storeId)
        co_return;
    input.buyerId = conversation->buyerId;
    input.storeId = *conversation->storeId;
    const SendPlan plan = planSend(input);
    if (plan.kind != SendPlan::Kind::items || !m_sender)
        co_return;
    QPointer<MessageCubit> sender = m_sender;
    co_await sender->replyEach(*input.buyerId, input.storeId, plan.replies);
}

QCoro::Task<> CenterChatController::send() {
    // A phone page sends only while its own conversation is the active one, and never into a
    // closed conversation.
    if (m_fixed) {
        const ConversationEntity* conversation = active();
        if (conversation && conversation->buyerId != m_fixed->first) {
            emit effect(Effect::toastError(qtTrId("conversation_not_active")));
            co_return;
        }
        if (closed())
            co_return;
    }
    const SendInput input = sendInput();
    const SendPlan plan = planSend(input);
    if (plan.kind == SendPlan::Kind::nothing || plan.kind == SendPlan::Kind::duplicate)
        co_return;
    QPointer<CenterChatController> self(this);
    if (plan.sends()) {
        if (m_activity)
            m_activity->updateMaxCharacterInput(false);
        if (m_menu)
            m_menu->closeMenu();
    }
    const qint64 buyer = *input.buyerId;
    const qint64 store = input.storeId;
    QPointer<MessageCubit> sender = m_sender;
    switch (plan.kind) {
    case SendPlan::Kind::reply:
        if (m_activity)
            m_activity->reset();
        if (sender)
            runDetached(sender->replyMessageToMarketPlace(buyer, store, plan.replies.first()));
        break;
    case SendPlan::Kind::items: {
        if (m_activity)
            m_activity->reset();
        // The composer empties as the items start, so text typed while they go out stays.
        setComposerText(QString());
        if (sender)
            co_await sender->replyEach(buyer, store, plan.replies);
        if (self)
            if (m_activity)
                m_activity->reset();
        co_return;
    }
    case SendPlan::Kind::edit:
        // A failed message stays stored until the edited copy's reply has an outcome.
        if (sender)
            runDetached(sender->editMessage(buyer, store, *plan.edited, plan.dropFailed));
        break;
    default:
        break;
    }
    if (m_activity)
        m_activity->reset();
    setComposerText(QString());
}
