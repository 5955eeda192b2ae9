#pragma once

#include "core/abstract/effect.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/close_chat/close_chat_cubit.h"
#include "cubits/message_realtime/message_realtime_cubit.h"
#include "cubits/messages/messages_cubit.h"
#include "cubits/monitor_sync_buyer/monitor_sync_buyer_cubit.h"
#include "cubits/set_assign/set_assign_cubit.h"
#include "cubits/sync_buyer/sync_buyer_cubit.h"
#include "cubits/sync_global/sync_global_cubit.h"
#include "cubits/tag_action/tag_action_cubit.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// How the inbox reacts to the outcome of what its parts started: a realtime message
// reaches the list, and events the stream lost (dropped blocks, or sent while it was away)
// make it read its first page again; one
// conversation's or all stores' synchronisation, a tag or assignment change and closing or
// reopening a conversation update the list and end in a toast, sent as an effect for the screen's
// `EffectToasts` like a holder's (after a lost answer the list takes what the server holds and
// the toast says the change may have been saved). The phone inbox differs a little: a message of
// the active conversation brings the list to its top, every finished synchronisation of a
// conversation is announced, and the app bar (not this) reports a failed synchronisation of all
// stores. The tag panel's requests are handed on as signals to whoever shows the tag dialogs, and
// their outcome comes back here for the conversation that opened them. Declared in QML without
// holders, it takes the nearest ones above it, and reacts only to states published while it exists.
class InboxListeners : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool phone MEMBER m_phone NOTIFY phoneChanged)
public:
    explicit InboxListeners(QObject* parent = nullptr)
        : QObject(parent) {}

    struct Holders {
        BuyersCubit* buyers = nullptr;
        MessagesCubit* messages = nullptr;
        MessageRealtimeCubit* realtime = nullptr;
        SyncBuyerCubit* syncBuyer = nullptr;
        SyncGlobalCubit* syncGlobal = nullptr;
        MonitorSyncBuyerCubit* monitorSyncBuyer = nullptr;
        TagActionCubit* tagAction = nullptr;
        SetAssignCubit* setAssign = nullptr;
        CloseChatCubit* closeChat = nullptr;
    };
    // Starts listening to these holders (tests); QML finds them itself.
    void listen(const Holders& holders);

    // The tag list's pick (a tag id, or null for none): saved as the conversation's tag, then
    // the panel closes. Nothing without a conversation.
    Q_INVOKABLE void chooseTag(const QVariant& tagId);
    // The tag form closed, however: back to the list of the same conversation.
    Q_INVOKABLE void tagFormClosed();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void phoneChanged();
    // A toast for the screen to show.
    void effect(const Effect& effect);
    // Phone: a realtime message arrived for the active conversation.
    void scrollToTopRequested();
    // The tag panel asks for the tag list of this conversation (tag id -1: none chosen).
    void tagsRequested(qint64 buyerId, qint64 currentTagId);
    // ... for the tag form, to add a tag (no tag) or edit one.
    void tagFormRequested(qint64 buyerId, const QVariant& tag);

private:
    void onRealtime();
    void onSyncBuyer();
    void onSyncGlobal();
    void onTagAction();
    void onSetAssign();
    void onCloseChat();

    QPointer<BuyersCubit> m_buyers;
    QPointer<MessagesCubit> m_messages;
    QPointer<MessageRealtimeCubit> m_realtime;
    QPointer<SyncBuyerCubit> m_syncBuyer;
    QPointer<SyncGlobalCubit> m_syncGlobal;
    QPointer<MonitorSyncBuyerCubit> m_monitorSyncBuyer;
    QPointer<TagActionCubit> m_tagAction;
    QPointer<SetAssignCubit> m_setAssign;
    QPointer<CloseChatCubit> m_closeChat;
    // The conversation of the panel state that opened the tag list or form.
    std::optional<ConversationEntity> m_tagConversation;
    bool m_phone = false;
};
