#include "cubits/messages/messages_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/request_failure.h"
#include "core/exceptions/server_exception.h"
#include "core/utils/clock.h"
#include "core/utils/detached_task.h"
#include "core/utils/error_logger.h"
#include "cubits/message/reply_readback.h"
#include "cubits/messages/failed_message_merge.h"
#include "cubits/messages/thread_merge.h"
#include "cubits/messages/thread_newest.h"
#include "feature/domain/entities/message/message_list_response.h"
#include "feature/domain/entities/message/messages_param.h"
#include "feature/domain/replies/reply_ledger.h"
#include "feature/domain/usecases/chat/delete_message_local_use_case.h"
#include "feature/domain/usecases/chat/get_failed_messages_use_case.h"
#include "feature/domain/usecases/chat/get_history_conversation_use_case.h"
#include "injection/service_locator.h"

#include <QCoreApplication>
#include <QDateTime>
#include <exception>

namespace {

struct LoadedPage {
    MessageListResponse response;
    FailedMessageMerge merge;
};

// Reads the box, dropping what cannot be read: the page is shown either way.
QCoro::Task<FailedBoxRead> storedMessages(GetFailedMessagesUseCase& failed) {
    try {
        FailedBoxRead all = co_await failed.invoke();
        co_return all;
    } catch (const std::exception& error) {
        ErrorLogger::instance().logError(QStringLiteral("Reading failed messages"),
                                         QString::fromUtf8(error.what()));
    }
    co_return FailedBoxRead{{}, false};
}

// Never touches the holder: it may outlive it.
QCoro::Task<LoadedPage> loadPage(GetHistoryConversationUseCase& history,
                                 GetFailedMessagesUseCase& failed,
                                 DeleteMessageLocalUseCase& deleteLocal, ReplyLedger& ledger,
                                 MessagesParam param) {
    LoadedPage out;
    // The box read below is this user's, and so are the replies it confirms.
    const std::optional<qint64> user = ledger.user();
    out.response = co_await history.invoke(param);
    if (param.cursor != 0)
        co_return out;
    const FailedBoxRead box = co_await storedMessages(failed);
    const QList<MessageEntity>& stored = box.messages;
    co_await ledger.loadClaims();
    const QList<MessageEntity> page = out.response.data.value_or(QList<MessageEntity>());
    out.merge = FailedMessageMerge::of(ledger, param.buyerId, stored, page);
    for (const FailedMessageMerge::Copy& copy : std::as_const(out.merge.copies))
        ledger.noteConfirmed(param.buyerId, copy.messageId, copy.createdAt, user);
    // Only a whole read of the box tells which buyers it holds nothing of: their confirmed rows
    // keep nothing apart any more. A record that could not be read may be anyone's.
    if (box.whole) {
        QSet<qint64> buyersInBox;
        for (const MessageEntity& record : stored)
            if (record.buyerId && *record.buyerId != param.buyerId)
                buyersInBox.insert(*record.buyerId);
        // What this page just confirmed is kept a while: the composer may still hold the
        // failed copy of such a reply, and its edit acts on the delivered message.
        if (!out.merge.shown.isEmpty() || !out.merge.copies.isEmpty())
            buyersInBox.insert(param.buyerId);
        ledger.keepClaimsOf(buyersInBox, user);
    }
    for (const MessageEntity& stale : out.merge.stale) {
        try {
            co_await deleteLocal.invoke(stale);
        } catch (const std::exception& error) {
            ErrorLogger::instance().logError(QStringLiteral("Dropping a delivered message copy"),
                                             QString::fromUtf8(error.what()));
        }
    }
    co_return out;
}

struct NewestPageJoined {
    QList<MessageEntity> rows;
    // The page's rows that were not shown.
    QList<MessageEntity> added;
};

// The newest page joined to the rows shown: a page row takes the place of the row it is the
// same message as, and one not shown stands by its send time, as a message from the stream does
// (joined after the rows shown, as an older page's are, it would sink to the oldest end).
NewestPageJoined withNewestPage(QList<MessageEntity> rows, const QList<MessageEntity>& page) {
    QList<MessageEntity> added;
    for (qsizetype i = page.size() - 1; i >= 0; --i) {
        const qsizetype at = thread_merge::indexOfSame(rows, page[i]);
        if (at >= 0) {
            rows[at] = page[i];
        } else {
            rows = thread_merge::withArrival(std::move(rows), page[i]);
            added.prepend(page[i]);
        }
    }
    return {thread_merge::ordered(std::move(rows)), std::move(added)};
}

bool hasServerId(const MessageEntity& row) {
    return row.messageId.value_or(0) > 0;
}

// A reply's row that its confirmation gave the server's send time: it ranks by that time now,
// no longer by the place it was written at.
bool takesServerTime(const MessageEntity& before, const MessageEntity& after) {
    return hasServerId(after) && !after.isOpposite.value_or(false) &&
           after.sendDate != before.sendDate;
}

// The row of a reply as written here, whatever id or status it has taken since.
qsizetype indexOfWritten(const QList<MessageEntity>& rows, const MessageEntity& reply) {
    MessageEntity::Changes asWritten;
    asWritten.messageId = 0;
    return thread_merge::indexOfSame(rows, reply.copyWith(asWritten));
}

// Drops every row but the one at `at` that carries its server id; answers where that row is now.
qsizetype withoutOtherRowsOf(QList<MessageEntity>& rows, qsizetype at) {
    const qint64 id = rows.at(at).messageId.value_or(0);
    qsizetype kept = at;
    for (qsizetype i = rows.size() - 1; i >= 0; --i) {
        if (i == at || rows.at(i).messageId.value_or(0) != id)
            continue;
        rows.removeAt(i);
        if (i < kept)
            --kept;
    }
    return kept;
}

qint64 nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

MessagesCubit::MessagesCubit(QObject* parent)
    : MessagesCubit(di(), Clock::system(), parent) {}

MessagesCubit::MessagesCubit(ServiceLocator& locator, Clock& clock, QObject* parent)
    : Cubit(MessagesState{}, parent)
    , m_history(locator.get<GetHistoryConversationUseCase>())
    , m_failed(locator.get<GetFailedMessagesUseCase>())
    , m_deleteLocal(locator.get<DeleteMessageLocalUseCase>())
    , m_ledger(locator.get<ReplyLedger>())
    , m_clock(clock) {
    // What a reply written now is sent after.
    QObject::connect(this, &CubitBase::stateChanged, this, [this] {
        if (state().buyerId)
            thread_newest::note(*state().buyerId, state().messages);
    });
}

MessagesCubit::~MessagesCubit() = default;

void MessagesCubit::onClosed() {
    m_batch.reset();
    m_pending.clear();
}

bool MessagesCubit::isOpenBuyer(const std::optional<qint64>& buyerId) const {
    return !buyerId || !state().buyerId || *buyerId == *state().buyerId;
}

void MessagesCubit::emitList(QList<MessageEntity> messages) {
    MessagesState next = state();
    next.messages = std::move(messages);
    next.time = nowMs();
    next.messageError.reset();
    emitState(std::move(next));
}

void MessagesCubit::getMessages(qint64 buyerId, bool isRefresh) {
    MessagesState loading = state();
    if (isRefresh || state().buyerId != buyerId)
        loading = MessagesState{buyerId, 0, {}, false, nowMs(), std::nullopt, DataStatusEnum::idle};
    loading.fetchStatus = DataStatusEnum::loading;
    loading.messageError.reset();
    emitState(loading);
    const MessagesParam param{buyerId, loading.cursor, pageSize};
    request(
        loadPage(m_history, m_failed, m_deleteLocal, m_ledger, param),
        [this, buyerId](LoadedPage loaded) {
            // Rows shown meanwhile (a reply sent, a realtime message) are merged, never doubled.
            // The box's records were already matched against the page: they join after it.
            QList<MessageEntity> list = thread_merge::withPage(
                state().messages, loaded.response.data.value_or(QList<MessageEntity>()));
            if (state().cursor == 0)
                list = thread_merge::withStored(std::move(list), loaded.merge.shown);
            MessagesState next = state();
            next.buyerId = buyerId;
            next.cursor = loaded.response.nextCursor.value_or(0);
            next.messages = std::move(list);
            next.isLastPage = !loaded.response.hasMore.value_or(false);
            next.time = nowMs();
            next.messageError.reset();
            next.fetchStatus = DataStatusEnum::loaded;
            emitState(std::move(next));
        },
        [this](const RequestFailure& failure) {
            MessagesState next = state();
            next.messageError = failure.expected && failure.message != qtTrId("error_unknown")
                                    ? failure.message
                                    : qtTrId("failed_get_history_message");
            next.fetchStatus = DataStatusEnum::failed;
            next.time = nowMs();
            emitState(std::move(next));
        });
}

QCoro::Task<QList<MessageEntity>> MessagesCubit::catchUp() {
    const std::optional<qint64> buyerId = state().buyerId;
    // Nothing shown yet: the thread's own load (or its retry) brings the newest page.
    if (!buyerId || (state().messages.isEmpty() && state().fetchStatus != DataStatusEnum::loaded))
        co_return QList<MessageEntity>();
    const MessagesParam param{*buyerId, 0, pageSize};
    QList<MessageEntity> added;
    co_await awaitedRequest(
        *this, m_catchUps, loadPage(m_history, m_failed, m_deleteLocal, m_ledger, param),
        [this, buyerId, &added](const LoadedPage& loaded) {
            if (state().buyerId != buyerId)
                return;
            NewestPageJoined joined = withNewestPage(
                state().messages, loaded.response.data.value_or(QList<MessageEntity>()));
            if (joined.rows == state().messages)
                return;
            added = std::move(joined.added);
            // The load's state and paging stay: only rows are added or brought up to date.
            MessagesState next = state();
            next.messages = std::move(joined.rows);
            next.time = nowMs();
            emitState(std::move(next));
        },
        // Best effort: the rows come with the next load.
        [](const RequestFailure&) {});
    co_return added;
}

QCoro::Task<QList<MessageEntity>> MessagesCubit::getFailedMessageFromLocal(qint64 buyerId) {
    const FailedBoxRead stored = co_await storedMessages(m_failed);
    QList<MessageEntity> out;
    for (const MessageEntity& message : stored.messages) {
        if (message.buyerId == buyerId)
            out.append(message);
    }
    co_return out;
}

void MessagesCubit::addMessage(const MessageEntity& message) {
    addMessage(message, std::nullopt);
}

void MessagesCubit::addMessage(const MessageEntity& message,
                               const std::optional<MessageEntity>& resentFrom) {
    if (!isOpenBuyer(message.buyerId))
        return;
    QList<MessageEntity> list = state().messages;
    // The failed message sent again leaves the thread at once: the reply is its new state.
    if (resentFrom) {
        const qsizetype at = indexOfWritten(list, *resentFrom);
        if (at >= 0 && thread_merge::isUnconfirmed(list[at]))
            list.removeAt(at);
    }
    // Announced to two views of one thread, it still shows once.
    if (indexOfWritten(list, message) < 0)
        list.prepend(message);
    emitList(std::move(list));
}

void MessagesCubit::updateSendingMessage(const MessageEntity& outcome,
                                         const std::optional<MessageEntity>& replaced) {
    bool delivered = false;
    rewriteSendingRow(outcome, replaced, [&outcome, &delivered](const MessageEntity& row) {
        if (outcome.isSendMessage != MessageEntity::sent) {
            delivered = hasServerId(row);
            return delivered ? row : outcome;
        }
        MessageEntity::Changes confirmed;
        confirmed.isSendMessage = MessageEntity::sent;
        confirmed.messageId = outcome.messageId;
        confirmed.extraInfo = outcome.extraInfo ? outcome.extraInfo : row.extraInfo;
        confirmed.nullableImagePath = true;
        MessageEntity sent = row.copyWith(confirmed);
        // The server's send time: the row ranks by it from now on.
        if (!outcome.sendDate.isEmpty())
            sent.sendDate = outcome.sendDate;
        return sent;
    });
    if (delivered)
        forgetStoredCopy(outcome);
}

void MessagesCubit::markSendingFailed(const MessageEntity& failed,
                                      const std::optional<MessageEntity>& replaced) {
    bool delivered = false;
    rewriteSendingRow(failed, replaced, [&failed, &delivered](const MessageEntity& row) {
        // Confirmed by the stream or a page meanwhile: delivered, whatever its request lost.
        delivered = hasServerId(row);
        if (delivered)
            return row;
        MessageEntity::Changes mark;
        mark.isSendMessage = MessageEntity::failed;
        mark.logMessage = failed.logMessage.value_or(QStringLiteral("unknown"));
        // A failed reply whose edit was withdrawn waited for it: it offers its actions again.
        mark.nullableResendStatus = true;
        // A picture's failure names the image its upload gave, by which its copy is found.
        mark.extraInfo = failed.extraInfo;
        return row.copyWith(mark);
    });
    if (delivered)
        forgetStoredCopy(failed);
}

void MessagesCubit::rewriteSendingRow(
    const MessageEntity& sending, const std::optional<MessageEntity>& replaced,
    const std::function<MessageEntity(const MessageEntity&)>& rewrite) {
    if (!isOpenBuyer(sending.buyerId))
        return;
    QList<MessageEntity> list = state().messages;
    bool changed = false;
    if (replaced) {
        // Found as written, though it waited for this reply meanwhile.
        const qsizetype at = indexOfWritten(list, *replaced);
        if (at >= 0 && thread_merge::isUnconfirmed(list[at])) {
            list.removeAt(at);
            changed = true;
        }
    }
    // Found as written here, whatever id the stream or the outcome gave it.
    qsizetype row = indexOfWritten(list, sending);
    if (row >= 0) {
        const MessageEntity before = list[row];
        list[row] = rewrite(before);
        // The message this reply confirms or edits may show already as the server had it
        // (the first text of an edit, read from a page): this row is its newer state.
        if (hasServerId(list[row]) && list[row].messageId != before.messageId)
            row = withoutOtherRowsOf(list, row);
        // Confirmed with the server's send time: the row stands where the server has it.
        if (takesServerTime(before, list[row]))
            list = thread_merge::withServerPlace(std::move(list), row);
        thread_merge::dropRepeatedIds(list);
        changed = true;
    } else if (state().buyerId && sending.buyerId == state().buyerId &&
               thread_merge::indexOfSame(list, sending) < 0) {
        // Not shown here (the failed message an edit was withdrawn from, or a reply whose
        // thread was opened again without it): the outcome still reaches the thread.
        list = thread_merge::isUnconfirmed(sending)
                   ? thread_merge::withStored(std::move(list), {rewrite(sending)})
                   : thread_merge::withArrival(std::move(list), rewrite(sending));
        changed = true;
    }
    if (changed)
        emitList(std::move(list));
}

void MessagesCubit::queueRealtimeUpdate(const MessageEntity& message) {
    if (isClosed())
        return;
    m_pending.append(message);
    if (!m_batch)
        m_batch = m_clock.singleShot(batchDelay, [this] { flushUpdates(); });
}

void MessagesCubit::flushUpdates() {
    // Swapped out first: what arrives while this batch is applied starts the next one.
    const QList<MessageEntity> batch = std::exchange(m_pending, {});
    m_batch.reset();
    // The whole burst makes one new thread, not one per event.
    QList<MessageEntity> list = state().messages;
    bool changed = false;
    for (const MessageEntity& message : batch) {
        // Queued while another conversation was open: not a row of this one.
        if (isOpenBuyer(message.buyerId))
            changed = applyRealtime(list, message) || changed;
    }
    if (changed)
        emitList(std::move(list));
}

void MessagesCubit::updateMessageFromRealtime(const MessageEntity& message) {
    QList<MessageEntity> list = state().messages;
    if (applyRealtime(list, message))
        emitList(std::move(list));
}

bool MessagesCubit::applyRealtime(QList<MessageEntity>& list, const MessageEntity& message) {
    const qsizetype at = thread_merge::indexOfSame(list, message);
    if (at < 0) {
        if (message.isResend.value_or(false))
            return false;
        list = thread_merge::withArrival(std::move(list), message);
        return true;
    }
    const MessageEntity* row = &list[at];
    MessageEntity::Changes changes;
    if (message.messageId && *message.messageId != 0 && message.messageId != row->messageId)
        changes.messageId = message.messageId;
    // The server holds a reply the stream confirms: it was delivered, whatever its request
    // still answers.
    if (thread_merge::isUnconfirmed(*row) && hasServerId(message)) {
        // A failure was kept in the box; a reply still sending drops its own copy when it ends.
        if (row->isSendMessage == MessageEntity::failed)
            forgetStoredCopy(*row);
        changes.isSendMessage = MessageEntity::sent;
        m_ledger.noteConfirmed(message.buyerId.value_or(state().buyerId.value_or(0)),
                               *message.messageId, row->createdAt.value_or(QString()));
    }
    changes.isNeedUpdate = false;
    if (message.isDelivered.value_or(false))
        changes.nullableLogMessage = true;
    else if (message.logMessage)
        changes.logMessage = message.logMessage;
    if (message.isDelivered)
        changes.isDelivered = message.isDelivered;
    changes.nullableResendStatus = true;
    MessageEntity next = row->copyWith(changes);
    if (hasServerId(message) && !message.sendDate.isEmpty())
        next.sendDate = message.sendDate;
    const bool placed = takesServerTime(*row, next);
    list[at] = std::move(next);
    if (placed)
        list = thread_merge::withServerPlace(std::move(list), at);
    return true;
}

void MessagesCubit::removeMessageById(qint64 messageId) {
    QList<MessageEntity> list = state().messages;
    list.removeIf([&](const MessageEntity& row) { return row.messageId == messageId; });
    emitList(std::move(list));
}

QCoro::Task<> MessagesCubit::removeMessageFromLocal(MessageEntity message) {
    co_await deleteStoredCopy(message, QStringLiteral("Removing a failed message"),
                              [this, message] {
                                  QList<MessageEntity> list = state().messages;
                                  const qsizetype at = list.indexOf(message);
                                  if (at >= 0)
                                      list.removeAt(at);
                                  emitList(std::move(list));
                              });
}

QCoro::Task<MessagesCubit::Removal> MessagesCubit::removeFailedMessage(MessageEntity message) {
    QPointer<MessagesCubit> self(this);
    if (replyMayBeOnServer(message)) {
        bool looked = false;
        bool found = false;
        RequestLane ownLane;
        co_await awaitedRequest(
            *this, ownLane, serverCopyOfReply(m_history, m_ledger, message),
            [this, message, &looked, &found](const std::optional<ServerCopy>& held) {
                looked = true;
                if (!held)
                    return;
                // The reply it edits is there with its first text: the edit never arrived,
                // and what the server holds shows in its place once the record is gone.
                if (held->editedText) {
                    QList<MessageEntity> list = state().messages;
                    if (thread_merge::indexOfSame(list, held->row) < 0)
                        emitList(thread_merge::withArrival(std::move(list), held->row));
                    return;
                }
                found = true;
                const MessageEntity& copy = held->row;
                MessageEntity confirmed = message;
                confirmed.messageId = copy.messageId;
                confirmed.isSendMessage = MessageEntity::sent;
                confirmed.editOf.reset();
                if (copy.extraInfo)
                    confirmed.extraInfo = copy.extraInfo;
                if (!copy.sendDate.isEmpty())
                    confirmed.sendDate = copy.sendDate;
                m_ledger.noteConfirmed(message.buyerId.value_or(0), copy.messageId.value_or(0),
                                       message.createdAt.value_or(QString()));
                forgetStoredCopy(message);
                updateSendingMessage(confirmed);
            },
            [](const RequestFailure&) {});
        if (!looked || !self)
            co_return Removal::unchecked;
        if (found)
            co_return Removal::delivered;
    }
    co_await removeMessageFromLocal(std::move(message));
    co_return Removal::removed;
}

void MessagesCubit::forgetStoredCopy(const MessageEntity& reply) {
    runDetached(deleteStoredCopy(reply, QStringLiteral("Dropping a delivered reply's copy"), {}));
}

QCoro::Task<> MessagesCubit::deleteStoredCopy(MessageEntity message, QString failureContext,
                                              std::function<void()> deleted) {
    // Deletions never drop each other's reply: each waits on a lane of its own.
    RequestLane ownLane;
    co_await awaitedRequest(
        *this, ownLane, invokeKeeping(m_deleteLocal, message),
        [deleted](bool) {
            if (deleted)
                deleted();
        },
        [failureContext](const RequestFailure& failure) {
            // A failed row stays where the user sees it, and can be removed again.
            ErrorLogger::instance().logError(failureContext, failure.message);
        });
}

void MessagesCubit::updateMessageValue(qint64 messageId, const ValueChanges& changes) {
    QList<MessageEntity> list = state().messages;
    const auto row = std::find_if(list.begin(), list.end(), [&](const MessageEntity& candidate) {
        return candidate.messageId == messageId;
    });
    if (row == list.end())
        return;
    MessageEntity::Changes update;
    if (changes.clearAllStatus) {
        update.nullableResendStatus = true;
        update.nullableDeleteStatus = true;
    } else {
        update.resendStatus = changes.resendStatus;
        update.deleteStatus = changes.deleteStatus;
    }
    update.content = changes.content;
    update.extraInfo = changes.extraInfo;
    *row = row->copyWith(update);
    emitList(std::move(list));
}

QCoro::Task<std::optional<MessageEntity>> MessagesCubit::getLatestMessage(qint64 buyerId) {
    try {
        const MessagesParam param{buyerId, 0, 10};
        const MessageListResponse page = co_await m_history.invoke(param);
        if (page.data && !page.data->isEmpty()) {
            const MessageEntity newest = page.data->first();
            co_return newest;
        }
    } catch (const std::exception&) {
    }
    co_return std::nullopt;
}
