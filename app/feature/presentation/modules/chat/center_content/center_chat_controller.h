#pragma once

#include "center_content/named_holder.h"
#include "center_content/send_plan.h"
#include "core/abstract/request_ticket.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

class AccountHelper;
class AIAssistCubit;
class AISettingCubit;
class AttachmentPinnedCubit;
class BuyerProfileCubit;
class BuyersCubit;
class Clock;
class MenuAttachmentCubit;
class MessageActivityCubit;
class MessageCubit;
class MessageRealtimeCubit;
class MessagesCubit;
class PendingTimer;
class ServiceLocator;
class ShortcutsCubit;
class SyncBuyerCubit;
struct ConversationEntity;
struct Effect;

// The open conversation's column on desktop: it owns the composer text, the Enter-to-send
// choice and the AI open flag, answers the inbox's selection (clear while choosing, load once
// chosen), feeds realtime messages into the thread (and has it read its newest page again
// when the stream may have missed some), marks them read, reloads AI suggestions
// and the asked-about item, and sends from the composer. It creates no holder: it uses the
// ones provided above it in the QML tree (or given by `setHolders`).
//
// A phone conversation page opens it for one conversation instead (`openConversation`): the
// thread, the sends and the realtime matching keep to that buyer and store for the page's
// life, whatever the inbox selects meanwhile, and a send is refused while another
// conversation is the active one.
class CenterChatController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(
        QString composerText READ composerText WRITE setComposerText NOTIFY composerTextChanged)
    Q_PROPERTY(bool enterToSend READ enterToSend NOTIFY enterToSendChanged)
    Q_PROPERTY(bool aiOpen READ aiOpen WRITE setAiOpen NOTIFY aiOpenChanged)
    Q_PROPERTY(bool textBoxEnabled READ textBoxEnabled NOTIFY activityChanged)
    Q_PROPERTY(bool atMaxLength READ atMaxLength NOTIFY activityChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY activityChanged)
    Q_PROPERTY(double buyerId READ buyerIdNumber NOTIFY activeChanged)
    Q_PROPERTY(double storeId READ storeIdNumber NOTIFY activeChanged)
    Q_PROPERTY(double channelId READ channelIdNumber NOTIFY activeChanged)
    Q_PROPERTY(QString storeName READ storeName NOTIFY activeChanged)
    Q_PROPERTY(bool closed READ closed NOTIFY activeChanged)
    Q_PROPERTY(bool threadReady READ threadReady NOTIFY activeChanged)
    Q_PROPERTY(int maxLength READ maxLength CONSTANT)
    Q_PROPERTY(bool shortcutMenuOpen READ shortcutMenuOpen NOTIFY menuChanged)
public:
    struct Holders {
        BuyersCubit* buyers = nullptr;
        MessagesCubit* messages = nullptr;
        MessageCubit* sender = nullptr;
        MessageRealtimeCubit* realtime = nullptr;
        SyncBuyerCubit* syncBuyer = nullptr;
        MessageActivityCubit* activity = nullptr;
        MenuAttachmentCubit* menu = nullptr;
        ShortcutsCubit* shortcuts = nullptr;
        BuyerProfileCubit* profile = nullptr;
        AttachmentPinnedCubit* pinned = nullptr;
        AIAssistCubit* aiAssist = nullptr;
        AISettingCubit* aiSetting = nullptr;
        // The home frame's holders, reached by name; see NamedHolder.
        QObject* featuresFlag = nullptr;
        QObject* unreadCount = nullptr;
    };

    static constexpr std::chrono::milliseconds aiReloadDelay{500};
    static constexpr std::chrono::milliseconds searchDelay{500};
    static constexpr std::chrono::milliseconds focusDelay{200};

    explicit CenterChatController(QObject* parent = nullptr);
    CenterChatController(ServiceLocator& locator, Clock& clock, QObject* parent = nullptr);
    ~CenterChatController() override;

    // Uses these holders from now on (tests; QML finds them itself when it completes).
    void setHolders(const Holders& holders);
    // Times its pauses on `clock` from now on (tests; QML makes it on the system clock). A
    // pause already running keeps its clock.
    void setClock(Clock& clock) { m_clock = &clock; }

    QString composerText() const { return m_text; }
    void setComposerText(const QString& text);
    bool enterToSend() const { return m_enterToSend; }
    bool aiOpen() const { return m_aiOpen; }
    void setAiOpen(bool open);
    bool textBoxEnabled() const;
    bool atMaxLength() const;
    bool editing() const;
    qint64 buyerId() const;
    qint64 storeId() const;
    qint64 channelId() const;
    // For QML, which has no 64-bit integers; -1 without an open conversation.
    double buyerIdNumber() const { return double(buyerId()); }
    double storeIdNumber() const { return double(storeId()); }
    double channelIdNumber() const { return double(channelId()); }
    QString storeName() const;
    bool closed() const;
    bool threadReady() const;
    int maxLength() const;
    bool shortcutMenuOpen() const;
    std::optional<qint64> lastLoadedBuyerId() const { return m_lastLoaded; }

    // Sends or edits from the composer; completes when the send, with every staged item, is
    // done.
    QCoro::Task<> send();
    Q_INVOKABLE void sendMessage();
    // Phone: what a picker page staged leaves at once, one reply per item without text, each
    // after the previous one is done; the composer's text stays. Items picked while this page's
    // conversation is not a listed, active row are dropped.
    QCoro::Task<> sendStaged();
    Q_INVOKABLE void sendStagedItems();
    // Phone: this controller serves this conversation only (store -1 when unknown). Makes its
    // row the active conversation, marks it read when it has unread messages (the badge total
    // one lower) and loads its profile, thread, asked-about item and AI suggestions.
    Q_INVOKABLE void openConversation(double buyerId, double storeId);
    bool fixedConversation() const { return m_fixed.has_value(); }
    // The composer's text as the agent changed it (typing, deleting, pasting); returns the
    // text that the composer keeps (cut to the length limit).
    Q_INVOKABLE QString textEdited(const QString& text);
    // A key event that reaches the composer; true when it is consumed.
    Q_INVOKABLE bool composerKey(int key, int modifiers, bool autoRepeat);
    Q_INVOKABLE void onSelectShortcut(const QString& content, const QString& images);
    Q_INVOKABLE void onSelectAIAssist(const QString& text);
    Q_INVOKABLE void onEditAIAssist(const QString& text);
    Q_INVOKABLE void requestFocus();
    // Edit on an own message: the composer takes the message over, cursor at the end.
    Q_INVOKABLE void editMessage(const MessageEntity& message);
    // A tap that no inner control took: the side menu closes.
    Q_INVOKABLE void closeMenu();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void composerTextChanged();
    void enterToSendChanged();
    void aiOpenChanged();
    void activityChanged();
    void activeChanged();
    void menuChanged();
    // The composer takes the keyboard focus with its cursor at `cursor`.
    void focusRequested(int cursor);
    // The thread scrolls to its newest message.
    void scrollToNewest();
    void effect(const Effect& effect);

private:
    void onBuyers();
    void onSelectingBuyer();
    // The conversation's profile, thread, asked-about item and AI help; `conversation` is its
    // row, when listed.
    void loadConversation(qint64 buyerId, const ConversationEntity* conversation);
    void getChatAssist(const ConversationEntity* conversation);
    void onRealtime();
    void onSender();
    void onThread();
    void onSyncBuyer();
    void onProfile();
    void onFeaturesFlag();
    void readEnterToSend();
    void startAiReload();
    void addNewMessage(const MessageEntity& message,
                       const std::optional<MessageEntity>& resentFrom);
    void updateMessageAfterSending(const MessageEntity& message, bool success,
                                   const std::optional<MessageEntity>& replaced);
    void putBackWithdrawnEdit(const MessageEntity& reply, const MessageEntity& edit);
    // The composer edits `message`, holding `text`, cursor at the end.
    void startEdit(const MessageEntity& message, const QString& text);
    void searchShortcuts(const QString& search);
    SendInput sendInput() const;
    void connectHolders();
    const ConversationEntity* active() const;
    // The thread's buyer and store: the page's own on a phone, else the active conversation's.
    std::optional<std::pair<qint64, qint64>> threadIds() const;
    void onRealtimeForPage(const MessageEntity& message, bool aiRepliesOn);

    Clock* m_clock;
    AccountHelper* m_account = nullptr;
    QPointer<BuyersCubit> m_buyers;
    QPointer<MessagesCubit> m_messages;
    QPointer<MessageCubit> m_sender;
    QPointer<MessageRealtimeCubit> m_realtime;
    QPointer<SyncBuyerCubit> m_syncBuyer;
    QPointer<MessageActivityCubit> m_activity;
    QPointer<MenuAttachmentCubit> m_menu;
    QPointer<ShortcutsCubit> m_shortcuts;
    QPointer<BuyerProfileCubit> m_profile;
    QPointer<AttachmentPinnedCubit> m_pinned;
    QPointer<AIAssistCubit> m_aiAssist;
    QPointer<AISettingCubit> m_aiSetting;
    NamedHolder m_featuresFlag{"FeaturesFlagCubit"};
    NamedHolder m_unreadCount{"UnreadCountCubit"};
    QList<QMetaObject::Connection> m_connections;

    QString m_text;
    bool m_enterToSend = false;
    bool m_aiOpen = true;
    std::optional<qint64> m_lastLoaded;
    std::optional<std::pair<qint64, qint64>> m_fixed;
    std::unique_ptr<PendingTimer> m_aiReload;
    std::unique_ptr<PendingTimer> m_search;
    std::unique_ptr<PendingTimer> m_focus;
    qint64 m_lastSenderSequence = 0;
    qint64 m_lastRealtimeSequence = 0;
    // The composer's sends: a newer one keeps an older one's items from clearing the composer.
    RequestLane m_sends;
    // The AI flag last acted on: the flags re-emit when only the user changes (at sign-out too).
    std::optional<bool> m_aiFlagSeen;
};
