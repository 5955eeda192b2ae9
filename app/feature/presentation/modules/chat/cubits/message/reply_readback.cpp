#include "reply_readback.h"

#include "cubits/message/edited_reply.h"
#include "cubits/message/reply_failure_code.h"
#include "cubits/messages/thread_merge.h"
#include "feature/domain/entities/message/message_list_response.h"
#include "feature/domain/entities/message/messages_param.h"
#include "feature/domain/replies/reply_ledger.h"
#include "feature/domain/usecases/chat/get_history_conversation_use_case.h"

#include <algorithm>
#include <stdexcept>

namespace {

// How far back the server's copies of `targets` can lie: past the oldest newest-known message
// any of them was written after, or, for one that does not know it, before its created-at
// (less the clock skew allowed). Neither known: the whole thread.
struct LookBound {
    std::optional<qint64> afterId;
    QDateTime notBefore;
    bool whole = false;

    static LookBound of(const QList<MessageEntity>& targets) {
        LookBound bound;
        for (const MessageEntity& target : targets) {
            if (target.sentAfterId) {
                bound.afterId = bound.afterId ? std::min(*bound.afterId, *target.sentAfterId)
                                              : target.sentAfterId;
                continue;
            }
            const QDateTime at = thread_merge::timeOf(target.createdAt);
            if (!at.isValid()) {
                bound.whole = true;
                continue;
            }
            const QDateTime start =
                at.addSecs(-std::chrono::seconds(thread_merge::clockSkew).count());
            if (!bound.notBefore.isValid() || start < bound.notBefore)
                bound.notBefore = start;
        }
        return bound;
    }

    // Whether `row` (newest first, like every row after it) lies before every copy looked for.
    bool passedBy(const MessageEntity& row) const {
        if (whole)
            return false;
        const bool pastId = !afterId || row.messageId.value_or(0) <= *afterId;
        const QDateTime at = thread_merge::timeOf(
            row.sendDate.isEmpty() ? row.createdAt : std::optional(row.sendDate));
        const bool pastTime = !notBefore.isValid() || (at.isValid() && at < notBefore);
        return pastId && pastTime;
    }
};

struct CannotLookFarEnough : std::runtime_error {
    CannotLookFarEnough()
        : std::runtime_error("the thread could not be read back far enough") {}
};

// The thread's rows, newest first, from its newest page back to the first row past `bound`.
QCoro::Task<QList<MessageEntity>> rowsBackTo(GetHistoryConversationUseCase& history, qint64 buyerId,
                                             LookBound bound) {
    QList<MessageEntity> rows;
    qint64 cursor = 0;
    for (int page = 0; page < kMaxLookPages; ++page) {
        const MessagesParam param{buyerId, cursor, MessagesParam{}.pageSize};
        const MessageListResponse response = co_await history.invoke(param);
        const QList<MessageEntity> data = response.data.value_or(QList<MessageEntity>());
        rows.append(data);
        const bool passed = std::any_of(data.begin(), data.end(), [&](const MessageEntity& row) {
            return bound.passedBy(row);
        });
        if (passed || !response.hasMore.value_or(false))
            co_return rows;
        // More is there, but not where: what is left unread may hold the copy.
        if (response.nextCursor.value_or(0) <= 0 || *response.nextCursor == cursor)
            throw CannotLookFarEnough();
        cursor = *response.nextCursor;
    }
    throw CannotLookFarEnough();
}

// The oldest of `rows` (newest first) that is a server copy of `target`, none that confirmed
// another send; the row of `preferredId` first, when it is one.
std::optional<MessageEntity> oldestCopy(const QList<MessageEntity>& rows, const ReplyLedger& ledger,
                                        const MessageEntity& target,
                                        std::optional<qint64> preferredId) {
    const qint64 buyerId = target.buyerId.value_or(0);
    const QString createdAt = target.createdAt.value_or(QString());
    const auto isCopy = [&](const MessageEntity& row) {
        return thread_merge::isServerCopyOf(row, target) &&
               !ledger.isClaimed(buyerId, row.messageId.value_or(0), createdAt);
    };
    if (preferredId)
        for (const MessageEntity& row : rows)
            if (row.messageId == preferredId && isCopy(row))
                return row;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (isCopy(*row))
            return *row;
    return std::nullopt;
}

} // namespace

QCoro::Task<std::optional<ServerCopy>> serverCopyOfReply(GetHistoryConversationUseCase& history,
                                                         ReplyLedger& ledger, MessageEntity reply) {
    // Confirmed by the stream or a page before its answer was lost: the server gave it its id.
    if (reply.messageId.value_or(0) > 0)
        co_return ServerCopy{reply, false};
    // Looked for as one the server may hold, whatever its own failure said.
    reply.isSendMessage = MessageEntity::failed;
    reply.logMessage = replyOutcomeUnknownCode();
    const QList<MessageEntity> edited = edited_reply::editedOf(reply);
    MessageEntity own = reply;
    own.sentAfterId = edited_reply::earliestSentAfterId(reply);
    QList<MessageEntity> targets{own};
    targets.append(edited);
    const QList<MessageEntity> rows =
        co_await rowsBackTo(history, reply.buyerId.value_or(0), LookBound::of(targets));
    co_await ledger.loadClaims();
    const std::optional<qint64> editedId = edited_reply::editedServerId(reply);
    if (std::optional<MessageEntity> copy = oldestCopy(rows, ledger, own, editedId))
        co_return ServerCopy{*copy, false};
    for (const MessageEntity& first : edited)
        if (std::optional<MessageEntity> copy = oldestCopy(rows, ledger, first, editedId))
            co_return ServerCopy{*copy, true};
    co_return std::nullopt;
}

bool replyMayBeOnServer(const MessageEntity& reply) {
    return reply.isSendMessage == MessageEntity::failed &&
           (reply.logMessage == replyOutcomeUnknownCode() || reply.editOf.has_value());
}
