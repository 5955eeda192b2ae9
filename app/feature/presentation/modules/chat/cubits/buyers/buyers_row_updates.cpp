// The row updates of BuyersCubit: realtime events, messages, profile, assignment, tags,
// closing and read marks.
#include "cubits/buyers/buyers_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/request_failure.h"
#include "core/utils/clock.h"
#include "core/utils/detached_task.h"
#include "cubits/buyers/buyers_list_rules.h"
#include "cubits/message/reply_failure_code.h"
#include "feature/domain/entities/conversation/conversation_list_response.h"
#include "feature/domain/entities/message/message_entity.h"
#include "feature/domain/entities/message/unread_message_param.h"
#include "feature/domain/entities/profile/buyer_profile_entity.h"
#include "feature/domain/usecases/chat/get_conversation_list_use_case.h"
#include "feature/domain/usecases/chat/unread_message_use_case.h"

#include <QHash>
#include <memory>

using namespace buyers_rules;

void BuyersCubit::queueRealtimeUpdate(const ConversationEntity& row, qint64 messageId) {
    if (isClosed())
        return;
    // Both are asked, whatever the first says: each notes the event.
    const bool seen = !m_countedMessages.firstSighting(messageId);
    const bool countedByServer = m_serverCounted.arrived(row);
    m_pendingUpdates.append({row, seen || countedByServer});
    if (!m_batchTimer)
        m_batchTimer = m_clock.singleShot(realtimeBatch, [this] { flushUpdates(); });
}

void BuyersCubit::countWaitingEventsIn(const QList<ConversationEntity>& serverRows) {
    QHash<qint64, QList<qsizetype>> waitingOf;
    for (qsizetype i = 0; i < m_pendingUpdates.size(); ++i)
        waitingOf[m_pendingUpdates.at(i).row.buyerId].append(i);
    for (const ConversationEntity& row : serverRows) {
        const QList<qsizetype> waiting = waitingOf.value(row.buyerId);
        QList<ConversationEntity> events;
        for (qsizetype at : waiting)
            events.append(m_pendingUpdates.at(at).row);
        const qsizetype counted = m_serverCounted.rowApplied(row, events);
        for (qsizetype i = 0; i < counted; ++i)
            m_pendingUpdates[waiting.at(i)].counted = true;
    }
}

void BuyersCubit::flushUpdates() {
    // Taken out first: rows queued while this batch is applied start the next one.
    const QList<RealtimeUpdate> batch = std::exchange(m_pendingUpdates, {});
    m_batchTimer.reset();
    RowList<ConversationEntity> rows = state().buyers;
    bool changed = false;
    for (const RealtimeUpdate& incoming : batch)
        changed = applyRealtime(rows, incoming.row, incoming.counted) || changed;
    // One publication for the whole batch: the list model announces it in one pass.
    if (changed)
        emitState(withRows(std::move(rows)));
}

void BuyersCubit::updateBuyerFromRealtime(const ConversationEntity& incoming) {
    RowList<ConversationEntity> rows = state().buyers;
    if (applyRealtime(rows, incoming))
        emitState(withRows(std::move(rows)));
}

bool BuyersCubit::applyRealtime(RowList<ConversationEntity>& rows,
                                const ConversationEntity& incoming, bool counted) {
    const int index = indexOfBuyer(rows, incoming.buyerId);
    if (index < 0) {
        if (state().param.isAllFiltered()) {
            // Only the server knows whether the buyer fits the filter.
            runDetached(insertBuyerFromRemote(incoming.buyerId));
            return false;
        }
        // The same rule as for a held row: only a buyer's message not counted before counts.
        ConversationEntity added = incoming;
        const bool fromBuyer = incoming.isOpposite.value_or(false);
        added.unreadMessageCount =
            fromBuyer && !counted && !state().isActive(incoming.buyerId) ? 1 : 0;
        rows.prepend(std::move(added));
        if (rows.size() > kRealtimeRowCap)
            rows.resize(kRealtimeRowCap);
        return true;
    }
    // The merge counts a buyer message for a conversation not open; one counted before is
    // merged as if it were open. A message older than the row's last one (one delayed) counts
    // when its id is new, but neither moves the row nor takes its last message.
    const bool late = isLate(rows.at(index), incoming);
    ConversationEntity next =
        mergeRealtime(rows.at(index), incoming, counted || state().isActive(incoming.buyerId));
    if (late) {
        rows.replace(index, std::move(next));
        return true;
    }
    rows.removeAt(index);
    rows.prepend(std::move(next));
    return true;
}

QCoro::Task<> BuyersCubit::catchUp() {
    ConversationParam query = state().param;
    query.cursor = 0;
    const quint64 generation = m_queryGeneration;
    co_await awaitedRequest(
        *this, m_catchUps, invokeKeeping(m_list, query),
        [this, generation](const ConversationListResponse& page) {
            if (generation != m_queryGeneration)
                return;
            // Applied to the rows as they are now; the paging of the list is left alone.
            RowList<ConversationEntity> rows = state().buyers;
            const std::optional<qint64> open = state().activeBuyerId();
            const int heldAt = open ? indexOfBuyer(rows, *open) : -1;
            const std::optional<qint64> openCount =
                heldAt >= 0 ? rows.at(heldAt).unreadMessageCount : std::nullopt;
            const QList<ConversationEntity> data = page.data.value_or(QList<ConversationEntity>());
            mergePage(rows, data);
            countWaitingEventsIn(data);
            // The open conversation's messages are read where they show, as a streamed one
            // is: its row keeps its own count, whatever the server still counts.
            const int openAt = open ? indexOfBuyer(rows, *open) : -1;
            if (openAt >= 0 && rows.at(openAt).unreadMessageCount != openCount) {
                ConversationEntity row = rows.at(openAt);
                row.unreadMessageCount = openCount;
                rows.replace(openAt, std::move(row));
            }
            sortBySendDate(rows);
            emitState(withRows(std::move(rows)));
        },
        // Best effort: the next load brings the rows.
        [](const RequestFailure&) {});
}

QCoro::Task<> BuyersCubit::insertBuyerFromRemote(qint64 buyerId) {
    ConversationParam query = state().param;
    query.cursor = 0;
    query.pageSize = remoteLookupPageSize;
    const quint64 generation = m_queryGeneration;
    co_await awaitedRequest(
        *this, m_lookups[buyerId], invokeKeeping(m_list, query),
        [this, buyerId, generation](const ConversationListResponse& page) {
            if (generation != m_queryGeneration)
                return;
            const QList<ConversationEntity> data = page.data.value_or(QList<ConversationEntity>());
            const auto found = std::find_if(data.begin(), data.end(), [buyerId](const auto& row) {
                return row.buyerId == buyerId;
            });
            if (found == data.end())
                return;
            // Applied to the rows as they are now, so changes made meanwhile stay.
            RowList<ConversationEntity> rows = state().buyers;
            rows.removeIf(
                [buyerId](const ConversationEntity& row) { return row.buyerId == buyerId; });
            rows.prepend(*found);
            countWaitingEventsIn({*found});
            emitState(withRows(std::move(rows)));
        },
        // Best effort: the row comes with the next load.
        [](const RequestFailure&) {});
}

QCoro::Task<> BuyersCubit::updateBuyerByMessage(const MessageEntity& message, bool updateTime,
                                                bool updateUnread) {
    RowList<ConversationEntity> rows = state().buyers;
    const int index = indexOfBuyerInStore(rows, message.buyerId, message.storeId);
    if (index < 0) {
        if (message.buyerId) {
            const qint64 buyerId = *message.buyerId;
            co_await insertBuyerFromRemote(buyerId);
        }
        co_return;
    }
    const QString status = state().param.status.value_or(QString());
    if ((status == QStringLiteral("unread") || status == QStringLiteral("unreply")) &&
        isSellerReply(message) && rows.size() > 1) {
        removeBuyer(rows.at(index).buyerId);
        co_return;
    }
    const bool active = state().isActive(rows.at(index).buyerId);
    ConversationEntity row = rows.at(index);
    if (message.buyerName && message.buyerName != row.buyerName)
        row.buyerName = message.buyerName;
    if (!active && message.isOpposite.value_or(false) && updateUnread)
        row.unreadMessageCount = row.unreadMessageCount.value_or(0) + 1;
    row = withMessageSignals(withLastMessage(row, message), message);
    if (updateTime)
        row = withSendTimeOf(row, message);
    rows.replace(index, std::move(row));
    if (updateTime)
        sortBySendDate(rows);
    BuyersState next = withRows(std::move(rows));
    if (active) {
        ConversationEntity open = withMessageSignals(*state().activeConversation(), message);
        next.buyerActive = state().buyerActive->copyWith(open);
    }
    emitState(std::move(next));
}

void BuyersCubit::updateBuyerFromNewMessage(const MessageEntity& message) {
    RowList<ConversationEntity> rows = state().buyers;
    const int index = indexOfBuyerInStore(rows, message.buyerId, message.storeId);
    if (index < 0)
        return;
    ConversationEntity row;
    try {
        row = withLastMessage(rows.at(index), message);
    } catch (...) {
        return;
    }
    row = withSendTimeOf(row, message);
    // A reply written here is the newest thing this computer knows of: it goes on top.
    if (row.localSendDate) {
        rows.removeAt(index);
        rows.prepend(std::move(row));
    } else {
        rows.replace(index, std::move(row));
    }
    sortBySendDate(rows);
    emitState(withRows(std::move(rows)));
}

void BuyersCubit::changeRowOf(
    const MessageEntity& message,
    const std::function<std::optional<ConversationEntity>(const ConversationEntity&)>& change) {
    RowList<ConversationEntity> rows = state().buyers;
    const int index = indexOfBuyerInStore(rows, message.buyerId, message.storeId);
    if (index < 0)
        return;
    std::optional<ConversationEntity> row;
    try {
        row = change(rows.at(index));
    } catch (...) {
        return;
    }
    if (!row || *row == rows.at(index))
        return;
    rows.replace(index, std::move(*row));
    emitState(withRows(std::move(rows)));
}

void BuyersCubit::updateBuyerFromConfirmedReply(const MessageEntity& reply) {
    changeRowOf(reply, [&reply](const ConversationEntity& held) {
        return withConfirmedReply(held, reply);
    });
}

void BuyersCubit::updateBuyerAfterFailedReply(const MessageEntity& message) {
    changeRowOf(message, [&message](const ConversationEntity& held) {
        std::optional<ConversationEntity> row;
        if (held.isOpposite.value_or(false) || held.lastMessage != message.content ||
            held.isDelivered == false)
            return row;
        row = held;
        row->isDelivered = false;
        row->isNeedUpdate = false;
        row->lastReplyOutcomeUnknown = false;
        return row;
    });
}

void BuyersCubit::updateBuyerAfterUncertainReply(const MessageEntity& message) {
    changeRowOf(message, [&message](const ConversationEntity& held) {
        std::optional<ConversationEntity> row;
        if (held.isOpposite.value_or(false) || held.lastMessage != message.content)
            return row;
        row = held;
        row->lastReplyOutcomeUnknown = true;
        return row;
    });
}

void BuyersCubit::updateBuyerAfterWithdrawnEdit(const MessageEntity& reply,
                                                const MessageEntity& edit) {
    changeRowOf(reply, [&reply, &edit](const ConversationEntity& held) {
        std::optional<ConversationEntity> row;
        if (held.isOpposite.value_or(false) || held.lastMessage != edit.content)
            return row;
        row = withSendTimeOf(withLastMessage(held, reply), reply);
        row->lastReplyOutcomeUnknown = true;
        return row;
    });
}

void BuyersCubit::updateBuyerAfterDeliveredReply(const MessageEntity& copy) {
    changeRowOf(copy, [&copy](const ConversationEntity& held) {
        std::optional<ConversationEntity> row;
        if (!awaitsReplyOutcome(held) || held.lastMessage != copy.content)
            return row;
        row = held;
        row->lastReplyOutcomeUnknown = false;
        row->isDelivered = true;
        row->isNeedUpdate = false;
        // The server's copy also brings the server's time in place of this computer's; a copy
        // whose time cannot be read still shows the reply delivered.
        try {
            if (std::optional<ConversationEntity> stamped = withConfirmedReply(*row, copy))
                row = std::move(stamped);
        } catch (...) {
        }
        return row;
    });
}

void BuyersCubit::updateBuyerAfterDeletedMessage(const MessageEntity& deleted,
                                                 const MessageEntity& newest) {
    RowList<ConversationEntity> rows = state().buyers;
    const int index = indexOfBuyerInStore(rows, newest.buyerId, newest.storeId);
    if (index < 0)
        return;
    const ConversationEntity& held = rows.at(index);
    if (held.isOpposite.value_or(false) || held.lastMessage != deleted.content)
        return;
    ConversationEntity row;
    try {
        row = withSendTimeOf(withLastMessage(held, newest), newest);
    } catch (...) {
        return;
    }
    // As a reply's outcome marks the row: failed, or not known to have arrived.
    if (newest.isSendMessage == MessageEntity::failed &&
        newest.logMessage == replyOutcomeUnknownCode()) {
        row.lastReplyOutcomeUnknown = true;
    } else if (newest.isSendMessage == MessageEntity::failed) {
        row.isDelivered = false;
        row.isNeedUpdate = false;
    }
    rows.replace(index, std::move(row));
    sortBySendDate(rows);
    emitState(withRows(std::move(rows)));
}

void BuyersCubit::updateBuyerByProfile(const BuyerProfileEntity& profile) {
    if (!state().isActive(profile.buyerId))
        return;
    RowList<ConversationEntity> rows = state().buyers;
    const int index = indexOfBuyer(rows, profile.buyerId);
    if (index >= 0)
        rows.replace(index, rows.at(index).copyWithFromBuyerProfile(profile));
    BuyersState next = state();
    next.buyers = std::move(rows);
    next.buyerActive = state().buyerActive->copyWith(
        state().activeConversation()->copyWithFromBuyerProfile(profile));
    emitState(std::move(next));
}

namespace {

// The active conversation changed the same way as its row, when it is that buyer's.
template <typename Change>
void applyToActive(BuyersState& next, qint64 buyerId, Change change) {
    if (!next.isActive(buyerId))
        return;
    next.buyerActive = next.buyerActive->copyWith(change(*next.activeConversation()));
}

} // namespace

void BuyersCubit::updateAssignChat(qint64 buyerId, std::optional<qint64> agentId,
                                   std::optional<QString> agentName, std::optional<qint64> groupId,
                                   std::optional<QString> groupName) {
    const auto change = [&](const ConversationEntity& row) {
        ConversationEntity::Changes changes;
        changes.agentId = agentId;
        changes.agentName = agentName;
        changes.nullableAgent = !agentId;
        changes.groupId = groupId;
        changes.groupName = groupName;
        changes.nullableGroup = !groupId;
        return row.copyWith(changes);
    };
    RowList<ConversationEntity> rows = state().buyers;
    const int index = indexOfBuyer(rows, buyerId);
    if (index < 0)
        return;
    rows.replace(index, change(rows.at(index)));
    BuyersState next = withRows(std::move(rows));
    applyToActive(next, buyerId, change);
    emitState(std::move(next));
}

void BuyersCubit::updateTagBuyer(qint64 buyerId, const std::optional<TagEntity>& tag) {
    const auto change = [&](const ConversationEntity& row) {
        ConversationEntity::Changes changes;
        changes.tagBuyer = tag;
        changes.nullableTag = !tag;
        return row.copyWith(changes);
    };
    RowList<ConversationEntity> rows = state().buyers;
    const int index = indexOfBuyer(rows, buyerId);
    if (index < 0)
        return;
    rows.replace(index, change(rows.at(index)));
    BuyersState next = withRows(std::move(rows));
    applyToActive(next, buyerId, change);
    emitState(std::move(next));
}

void BuyersCubit::updateStatusConversation(qint64 buyerId, std::optional<QString> closedAt,
                                           std::optional<QString> closedBy,
                                           std::optional<bool> isClosed) {
    const auto change = [&](const ConversationEntity& row) {
        ConversationEntity::Changes changes;
        changes.isClosed = isClosed;
        changes.closedAt = closedAt;
        changes.nullableClosedAt = !closedAt;
        changes.closedBy = closedBy;
        changes.nullableClosedBy = !closedBy;
        return row.copyWith(changes);
    };
    RowList<ConversationEntity> rows = state().buyers;
    const int index = indexOfBuyer(rows, buyerId);
    if (index >= 0)
        rows.replace(index, change(rows.at(index)));
    BuyersState next = withRows(std::move(rows));
    applyToActive(next, buyerId, change);
    emitState(std::move(next));
}

namespace {

// Marks the conversation unread; `accepted` tells the caller whether the server took it, even
// when the holder no longer applies the answer.
QCoro::Task<QString> markUnread(const UnreadMessageUseCase& unread, UnreadMessageParam param,
                                std::shared_ptr<bool> accepted) {
    QString answer = co_await unread.invoke(param);
    *accepted = true;
    co_return answer;
}

} // namespace

QCoro::Task<bool> BuyersCubit::updateUnreadMessage(qint64 buyerId, bool removeActiveBuyer) {
    UnreadMessageParam param;
    param.buyerId = buyerId;
    const auto accepted = std::make_shared<bool>(false);
    co_await awaitedRequest(
        *this, m_unreadMarks[buyerId], markUnread(m_unread, param, accepted),
        [this, buyerId, removeActiveBuyer](const QString&) {
            RowList<ConversationEntity> rows = state().buyers;
            const int index = indexOfBuyer(rows, buyerId);
            if (index < 0)
                return;
            ConversationEntity row = rows.at(index);
            row.unreadMessageCount = 1;
            rows.replace(index, std::move(row));
            BuyersState next = withRows(std::move(rows));
            if (removeActiveBuyer)
                next.buyerActive = BuyerActiveEntity{};
            emitState(std::move(next));
        },
        // Nothing to show: the row keeps its count.
        [](const RequestFailure&) {});
    co_return *accepted;
}

void BuyersCubit::readChats(const QList<qint64>& buyerIds) {
    RowList<ConversationEntity> rows = state().buyers;
    rows.updateEach([&buyerIds](
                        const ConversationEntity& row) -> std::optional<ConversationEntity> {
        if (row.unreadMessageCount == 0 || (!buyerIds.isEmpty() && !buyerIds.contains(row.buyerId)))
            return std::nullopt;
        ConversationEntity read = row;
        read.unreadMessageCount = 0;
        return read;
    });
    emitState(withRows(std::move(rows)));
}

void BuyersCubit::removeTagInBuyers(qint64 tagId) {
    RowList<ConversationEntity> rows = state().buyers;
    rows.updateEach([tagId](const ConversationEntity& row) -> std::optional<ConversationEntity> {
        if (!row.tagBuyer || row.tagBuyer->tagId != tagId)
            return std::nullopt;
        ConversationEntity untagged = row;
        untagged.tagBuyer.reset();
        return untagged;
    });
    emitState(withRows(std::move(rows)));
}
