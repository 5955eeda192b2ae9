#pragma once

#include "core/abstract/effect.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/close_chat/close_chat_cubit.h"
#include "cubits/monitor_sync/monitor_sync_cubit.h"
#include "cubits/monitor_sync_buyer/monitor_sync_buyer_cubit.h"
#include "cubits/set_assign/set_assign_cubit.h"
#include "cubits/sync_buyer/sync_buyer_cubit.h"
#include "cubits/tag_action/tag_action_cubit.h"
#include "cubits/tags/tags_cubit.h"
#include "feature/domain/entities/user/user_entity.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AccountHelper;
class BuyerListDriver;

// Which actions one conversation offers to the signed-in user.
struct ConversationEntries {
    bool unread = false;
    bool hasTag = false;
    bool assignedToMe = false;
    bool assignOthers = false;
    bool closed = false;

    bool operator==(const ConversationEntries&) const = default;
};

// The actions of one conversation of the inbox (mark unread, tag, remove tag, assign me,
// sync, close) as the row menu, the header menu and the phone overlay offer them. It reads
// the conversation by its buyer id from the list (or the open conversation) and the cached
// user, and starts the actions on the nearest inbox holders; the tag list, the assign dialog
// and the close dialog are opened by the screen on its requests. Results are reported by the
// chat screens, which listen to the same holders.
class ConversationActions : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(double buyerId READ buyerIdNumber WRITE setBuyerIdNumber NOTIFY changed)
    // The header form never offers "Unread".
    Q_PROPERTY(bool inHeader MEMBER m_inHeader NOTIFY changed)
    Q_PROPERTY(bool present READ present NOTIFY changed)
    Q_PROPERTY(bool showUnread READ showUnread NOTIFY changed)
    Q_PROPERTY(bool hasTag READ hasTag NOTIFY changed)
    Q_PROPERTY(bool assignedToMe READ assignedToMe NOTIFY changed)
    Q_PROPERTY(bool mayAssignOthers READ mayAssignOthers NOTIFY changed)
    Q_PROPERTY(bool closed READ closed NOTIFY changed)
    Q_PROPERTY(bool syncing READ syncing NOTIFY changed)
    Q_PROPERTY(bool closing READ closing NOTIFY changed)
    // For the assign dialog: -1 for none.
    Q_PROPERTY(double agentId READ agentIdNumber NOTIFY changed)
    Q_PROPERTY(double groupId READ groupIdNumber NOTIFY changed)
    Q_PROPERTY(double tagId READ tagIdNumber NOTIFY changed)
    Q_PROPERTY(QString buyerName READ buyerName NOTIFY changed)
    // The conversation itself, for a copy of its row; null when absent.
    Q_PROPERTY(QVariant conversation READ conversationValue NOTIFY changed)
public:
    explicit ConversationActions(QObject* parent = nullptr);
    ConversationActions(AccountHelper& account, QObject* parent = nullptr);

    // Without a cached user nobody may assign to others.
    static ConversationEntries entriesFor(const ConversationEntity& conversation,
                                          const std::optional<UserEntity>& user, bool inHeader);

    struct Holders {
        BuyersCubit* buyers = nullptr;
        SetAssignCubit* setAssign = nullptr;
        CloseChatCubit* closeChat = nullptr;
        TagsCubit* tags = nullptr;
        TagActionCubit* tagAction = nullptr;
        SyncBuyerCubit* syncBuyer = nullptr;
        MonitorSyncBuyerCubit* monitorSyncBuyer = nullptr;
        MonitorSyncCubit* monitorSync = nullptr;
        BuyerListDriver* driver = nullptr;
    };
    void listen(const Holders& holders);

    qint64 buyerId() const { return m_buyerId; }
    void setBuyerId(qint64 buyerId);
    double buyerIdNumber() const { return double(m_buyerId); }
    void setBuyerIdNumber(double buyerId);
    bool present() const { return conversation().has_value(); }
    bool showUnread() const { return entries().unread; }
    bool hasTag() const { return entries().hasTag; }
    bool assignedToMe() const { return entries().assignedToMe; }
    bool mayAssignOthers() const { return entries().assignOthers; }
    bool closed() const { return entries().closed; }
    bool syncing() const;
    bool closing() const;
    qint64 agentId() const;
    qint64 groupId() const;
    qint64 tagId() const;
    double agentIdNumber() const { return double(agentId()); }
    double groupIdNumber() const { return double(groupId()); }
    double tagIdNumber() const { return double(tagId()); }
    QString buyerName() const;
    QVariant conversationValue() const;

    // Marks the conversation unread on the server; the badge grows only when that succeeded.
    // `removeActiveBuyer` also clears the open conversation (the phone overlay).
    Q_INVOKABLE void markUnread(bool removeActiveBuyer = false);
    // The tag list again from its first page, then the tag panel for this conversation.
    Q_INVOKABLE void showTags();
    // Keeps the agent and the group.
    Q_INVOKABLE void removeTag();
    // Takes the conversation (or lets it go when it is mine), dropping any group and keeping
    // the tag.
    Q_INVOKABLE void assignMe();
    // False when nothing was started: a sync of all stores runs (a toast says so) or this
    // conversation syncs already.
    Q_INVOKABLE bool sync();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();
    // A toast for the screen to show.
    void effect(const Effect& effect);

private:
    const std::optional<ConversationEntity>& conversation() const { return m_conversation; }
    std::optional<ConversationEntity> lookUp() const;
    void refresh();
    ConversationEntries entries() const;
    void follow(QObject* holder);

    AccountHelper& m_account;
    qint64 m_buyerId = -1;
    bool m_inHeader = false;
    QPointer<BuyersCubit> m_buyers;
    QPointer<SetAssignCubit> m_setAssign;
    QPointer<CloseChatCubit> m_closeChat;
    QPointer<TagsCubit> m_tags;
    QPointer<TagActionCubit> m_tagAction;
    QPointer<SyncBuyerCubit> m_syncBuyer;
    QPointer<MonitorSyncBuyerCubit> m_monitorSyncBuyer;
    QPointer<MonitorSyncCubit> m_monitorSync;
    QPointer<BuyerListDriver> m_driver;
    std::optional<ConversationEntity> m_conversation;
};
