#pragma once

#include "core/abstract/keyed_list_model.h"
#include "core/configs/qml/state_holder.h"
#include "cubits/buyers/buyers_state.h"
#include "cubits/buyers/counted_messages.h"
#include "cubits/buyers/server_counted_events.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class Clock;
class PendingTimer;
class GetConversationListUseCase;
class UnreadMessageUseCase;
struct BuyerProfileEntity;
struct ConversationListResponse;
struct MessageEntity;
struct TagEntity;

// The inbox's conversation list: loads pages of the current query without repeating a
// buyer, keeps the open conversation and drops rows that no longer fit the filter, and keeps
// rows current from realtime events (applied once a second, in a batch) and from the other
// inbox holders' results. The rows reach QML through `rows`, which moves and changes rows in
// place. A reply to a query that a newer load replaced is dropped.
class BuyersCubit : public PELNARI_CUBIT(BuyersState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(BuyersCubit, BuyersState)
    Q_PROPERTY(KeyedListModelBase* rows READ rowModel CONSTANT)
public:
    using RowModel = KeyedListModel<ConversationEntity, qint64>;
    static constexpr std::chrono::milliseconds queryPause{700};
    static constexpr std::chrono::milliseconds realtimeBatch{1000};
    static constexpr qint64 remoteLookupPageSize = 10;

    explicit BuyersCubit(QObject* parent = nullptr);
    BuyersCubit(GetConversationListUseCase& list, UnreadMessageUseCase& unread, Clock& clock,
                QObject* parent = nullptr);
    ~BuyersCubit() override;

    RowModel& rows() { return m_rows; }
    KeyedListModelBase* rowModel() { return &m_rows; }

    // A reset, a refresh, a new query (after the query pause with `enableDelay`) or, with
    // none of them, the next page. Never fails: a failure is the failed state.
    QCoro::Task<> getConversationList(std::optional<ConversationParam> param = std::nullopt,
                                      bool isReset = false, bool isRefresh = false,
                                      bool enableDelay = false);
    // Loads `param` after the query pause; a later call within the pause replaces it.
    void onDelayedConversations(const ConversationParam& param);
    void selectBuyer(std::optional<ConversationEntity> buyer, BuyerOngoingEnum stage,
                     bool nullableUnreadMessageCount = true);
    Q_INVOKABLE void removeBuyer(qint64 buyerId);

    // For QML: the three loads the screens start.
    Q_INVOKABLE void reset() { startLoad(std::nullopt, true, false, false); }
    Q_INVOKABLE void refresh() { startLoad(std::nullopt, false, true, false); }
    Q_INVOKABLE void loadNextPage();
    Q_INVOKABLE void selectBuyerById(qint64 buyerId, int stage);
    Q_INVOKABLE void clearSelection() { selectBuyer(std::nullopt, BuyerOngoingEnum::none); }

    // Row updates. `messageId`: the event's message; one counted before, or one that a row
    // from the server counts already, adds nothing to the unread count.
    void queueRealtimeUpdate(const ConversationEntity& row, qint64 messageId = -1);
    void updateBuyerFromRealtime(const ConversationEntity& incoming);
    // The stream lost events: the first page of the current query is read again and its rows
    // take their place in the list by send date; the rest of the list stays as it is. The open
    // conversation's row keeps its unread count: its new messages are read in the thread.
    QCoro::Task<> catchUp();
    QCoro::Task<> insertBuyerFromRemote(qint64 buyerId);
    QCoro::Task<> updateBuyerByMessage(const MessageEntity& message, bool updateTime = false,
                                       bool updateUnread = true);
    void updateBuyerFromNewMessage(const MessageEntity& message);
    // A reply the server confirmed: the row takes the server's send time (and the reply, while
    // nothing newer took the row), in place of the time written here.
    void updateBuyerFromConfirmedReply(const MessageEntity& reply);
    // A reply that failed to send: its row, while the reply is still its last message, no
    // longer shows it delivered.
    void updateBuyerAfterFailedReply(const MessageEntity& message);
    // A reply whose answer was lost: its row, while the reply is still its last message, shows
    // it as not known to have arrived, as the thread does.
    void updateBuyerAfterUncertainReply(const MessageEntity& message);
    // An edit of such a reply, withdrawn unsent: its row, while the edit is still its last
    // message, shows the reply again, as not known to have arrived.
    void updateBuyerAfterWithdrawnEdit(const MessageEntity& reply, const MessageEntity& edit);
    // The server's copy of such a reply was seen (`copy`): its row shows it delivered.
    void updateBuyerAfterDeliveredReply(const MessageEntity& copy);
    // `deleted`, the open thread's newest message, left it: while the row still shows it as its
    // last message, the row shows the thread's newest message now (`newest`) with its time, as
    // the thread does (a failed reply failed, one whose answer was lost unknown).
    void updateBuyerAfterDeletedMessage(const MessageEntity& deleted, const MessageEntity& newest);
    void updateBuyerByProfile(const BuyerProfileEntity& profile);
    void updateAssignChat(qint64 buyerId, std::optional<qint64> agentId,
                          std::optional<QString> agentName, std::optional<qint64> groupId,
                          std::optional<QString> groupName);
    void updateTagBuyer(qint64 buyerId, const std::optional<TagEntity>& tag);
    void updateStatusConversation(qint64 buyerId, std::optional<QString> closedAt,
                                  std::optional<QString> closedBy, std::optional<bool> isClosed);
    // True when the server accepted the mark.
    QCoro::Task<bool> updateUnreadMessage(qint64 buyerId, bool removeActiveBuyer = false);
    Q_INVOKABLE void readChats(const QList<qint64>& buyerIds);
    Q_INVOKABLE void removeTagInBuyers(qint64 tagId);

    // Realtime rows waiting for the batch.
    qsizetype pendingUpdateCount() const { return m_pendingUpdates.size(); }

protected:
    void onClosed() override;

private:
    // Replaces the row of the message's conversation by what `change` makes of it: nothing
    // when it gives nothing, throws or gives the row unchanged.
    void changeRowOf(
        const MessageEntity& message,
        const std::function<std::optional<ConversationEntity>(const ConversationEntity&)>& change);
    void startLoad(std::optional<ConversationParam> param, bool isReset, bool isRefresh,
                   bool enableDelay);
    QCoro::Task<> fetchPage(ConversationParam param);
    void applyPage(const ConversationParam& param, const ConversationListResponse& page);
    void flushUpdates();
    struct RealtimeUpdate {
        ConversationEntity row;
        // The event's message was counted before.
        bool counted = false;
    };

    // Rows from the server count their buyers' messages: the events of those still waiting
    // in the batch add nothing more.
    void countWaitingEventsIn(const QList<ConversationEntity>& serverRows);
    // The rows applied to `rows` by one realtime event; false when nothing changed here.
    bool applyRealtime(RowList<ConversationEntity>& rows, const ConversationEntity& incoming,
                       bool counted = false);
    // The state with these rows and a new publication time.
    BuyersState withRows(RowList<ConversationEntity> rows) const;
    // A publication time after the current one, so every publication differs.
    qint64 nextTime() const;
    // Brings the list model in line with the state.
    void showRows();

    GetConversationListUseCase& m_list;
    UnreadMessageUseCase& m_unread;
    Clock& m_clock;
    std::unique_ptr<PendingTimer> m_debounceTimer;
    std::unique_ptr<PendingTimer> m_batchTimer;
    QList<RealtimeUpdate> m_pendingUpdates;
    CountedMessages m_countedMessages;
    ServerCountedEvents m_serverCounted;
    RequestLane m_loads;
    // What a refresh cleared: the rows listed before it and their paging. A refresh that fails
    // lists them again; any other load, or the refresh's page, drops them.
    struct Listed {
        RowList<ConversationEntity> rows;
        qint64 cursor = 0;
        bool isLastPage = false;
    };
    std::optional<Listed> m_beforeRefresh;
    // Bumped by every load: a remote lookup started for an older query publishes nothing.
    quint64 m_queryGeneration = 0;
    // One lane per buyer: a newer lookup or unread mark of a buyer drops the older answer.
    std::map<qint64, RequestLane> m_lookups;
    std::map<qint64, RequestLane> m_unreadMarks;
    RequestLane m_catchUps;
    RowModel m_rows;
    int m_selectedRole = -1;
    std::optional<qint64> m_shownSelection;
};
