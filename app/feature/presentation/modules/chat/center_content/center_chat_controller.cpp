/*
 * Connects the chat column to the cubits that hold its state and turns that state into values QML
 * can bind to. Once QML completes the object, the holders are looked up and handed to setHolders,
 * which drops old connections, stores the new pointers, notes the current sequences and only then
 * subscribes. Most getters read a holder at call time, so a missing holder gives a neutral default
 * and a change signal only tells QML to read again. The thread's buyer and store go through
 * threadIds, while channel, store name and closed state come straight from the active row.
 */
#include "center_chat_controller.h"

#include "center_content/composer_rules.h"
#include "core/configs/qml/holder_scope.h"
#include "core/utils/clock.h"
#include "cubits/ai_assist/ai_assist_cubit.h"
#include "cubits/ai_setting/ai_setting_cubit.h"
#include "cubits/attachment_pinned/attachment_pinned_cubit.h"
#include "cubits/buyer_profile/buyer_profile_cubit.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/menu_attachment/menu_attachment_cubit.h"
#include "cubits/message/message_cubit.h"
#include "cubits/message_activity/message_activity_cubit.h"
#include "cubits/message_realtime/message_realtime_cubit.h"
#include "cubits/messages/messages_cubit.h"
#include "cubits/shortcuts/shortcuts_cubit.h"
#include "cubits/sync_buyer/sync_buyer_cubit.h"
#include "feature/domain/account/account_helper.h"
#include "injection/service_locator.h"

// CenterChatController's construction, the holders it uses and what QML reads of it. Its jobs
// have files of their own: center_chat_selection.cpp, center_chat_listeners.cpp,
// center_chat_composer.cpp and center_chat_sending.cpp.

CenterChatController::CenterChatController(QObject* parent)
    : CenterChatController(di(), Clock::system(), parent) {}

CenterChatController::CenterChatController(ServiceLocator& locator, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(&clock) {
    // The account helper is optional: when it is not registered, m_account stays null and no
    // settings connection is made.
    if (locator.isRegistered<AccountHelper>())
        m_account = &locator.get<AccountHelper>();
    // Called once by hand because settingsChanged reports only later changes.
    readEnterToSend();
    if (m_account)
        connect(m_account, &AccountHelper::settingsChanged, this,
                &CenterChatController::readEnterToSend);
}

// Defined here because the header only forward-declares PendingTimer, and destroying its
// unique_ptr members needs the full type.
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
    // These two are found by name in the members themselves, then passed through `found` so that
    // setHolders can attach the same objects again.
    m_featuresFlag.find(this);
    m_unreadCount.find(this);
    found.featuresFlag = m_featuresFlag.get();
    found.unreadCount = m_unreadCount.get();
    setHolders(found);
}

void CenterChatController::setHolders(const Holders& holders) {
    // Old connections go first; otherwise replaced holders would keep driving this controller, and
    // a holder given twice would run each listener twice.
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
    // What the holder already shows counts as handled. With a sender at sequence 7, onSender
    // ignores another emission at 7 and acts on 8.
    if (m_sender)
        m_lastSenderSequence = m_sender->state().sequence;
    if (m_realtime)
        m_lastRealtimeSequence = m_realtime->state().sequence;
    connectHolders();
    // Connecting replays nothing, so QML is told by hand to read the new holders. onBuyers is not
    // run here: a conversation that is already chosen loads only at the next buyers change.
    emit activeChanged();
    emit activityChanged();
    emit menuChanged();
}

void CenterChatController::connectHolders() {
    // Listeners react to what the holders emit from now on, in this order.
    auto listen = [this](QObject* holder, void (CenterChatController::*react)()) {
        // The cast yields null for a missing holder as well as for an object that is no CubitBase,
        // so neither adds a connection. Each connection is kept for setHolders to drop.
        if (auto* cubit = qobject_cast<CubitBase*>(holder))
            m_connections.append(connect(cubit, &CubitBase::stateChanged, this, react));
    };
    listen(m_realtime, &CenterChatController::onRealtime);
    listen(m_sender, &CenterChatController::onSender);
    listen(m_messages, &CenterChatController::onThread);
    listen(m_syncBuyer, &CenterChatController::onSyncBuyer);
    listen(m_profile, &CenterChatController::onProfile);
    listen(m_buyers, &CenterChatController::onBuyers);
    listen(m_featuresFlag.get(), &CenterChatController::onFeaturesFlag);
    // Here the reaction is itself a signal, so a state change is passed straight on to QML.
    listen(m_activity, &CenterChatController::activityChanged);
    listen(m_menu, &CenterChatController::menuChanged);
}

// Null without a buyers holder or an active conversation. Callers fetch it anew each time instead
// of storing the pointer.
const ConversationEntity* CenterChatController::active() const {
    return m_buyers ? m_buyers->state().activeConversation() : nullptr;
}

void CenterChatController::setComposerText(const QString& text) {
    // Stops the echo when QML writes back the text it has just been given.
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

// Without an activity holder the box stays usable, whereas atMaxLength and editing then answer
// false.
bool CenterChatController::textBoxEnabled() const {
    return !m_activity || m_activity->state().textBoxEnable();
}

bool CenterChatController::atMaxLength() const {
    return m_activity && m_activity->state().isMaxCharacter;
}

// Edit mode alone is not enough: without a message to edit this is false.
bool CenterChatController::editing() const {
    return m_activity && m_activity->state().activity == MessageActivityEnum::onEditMessage &&
           m_activity->state().message;
}

std::optional<std::pair<qint64, qint64>> CenterChatController::threadIds() const {
    // The fixed pair wins even when another row, or none, is active.
    if (m_fixed)
        return m_fixed;
    const ConversationEntity* conversation = active();
    if (!conversation)
        return std::nullopt;
    // A row for buyer 42 without a store gives {42, -1}. A store of -1 therefore does not mean
    // that no conversation is open; the buyer id tells the two cases apart.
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

// Follows the active row even when the conversation is fixed, so it can belong to another buyer
// than buyerId() does. A row without a channel also gives -1.
qint64 CenterChatController::channelId() const {
    const ConversationEntity* conversation = active();
    return conversation ? conversation->channelId.value_or(-1) : -1;
}

QString CenterChatController::storeName() const {
    const ConversationEntity* conversation = active();
    return conversation ? conversation->storeName.value_or(QString()) : QString();
}

// False also covers no active conversation and a row whose closed flag is unset.
bool CenterChatController::closed() const {
    const ConversationEntity* conversation = active();
    return conversation && conversation->isClosed.value_or(false);
}

// Stricter than having an active conversation: the choice must also have reached `selected`, so
// this stays false while a buyer is still being chosen.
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
