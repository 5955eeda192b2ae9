#include "reply_readback.h"

#include "cubits/message/reply_failure_code.h"
#include "cubits/messages/thread_merge.h"
#include "feature/domain/entities/message/message_list_response.h"
#include "feature/domain/entities/message/messages_param.h"
#include "feature/domain/replies/reply_ledger.h"
#include "feature/domain/usecases/chat/get_history_conversation_use_case.h"

QCoro::Task<std::optional<MessageEntity>> serverCopyOfReply(GetHistoryConversationUseCase& history,
                                                            ReplyLedger& ledger,
                                                            MessageEntity reply) {
    // Confirmed by the stream or a page before its answer was lost: the server gave it its id.
    if (reply.messageId.value_or(0) > 0)
        co_return reply;
    const MessagesParam latest{reply.buyerId.value_or(0), 0, MessagesParam{}.pageSize};
    const MessageListResponse page = co_await history.invoke(latest);
    co_await ledger.loadClaims();
    const QList<MessageEntity> rows = page.data.value_or(QList<MessageEntity>());
    const qint64 buyerId = reply.buyerId.value_or(0);
    const QList<MessageEntity> shown = ledger.shown(buyerId);
    // Newest first on the page: the oldest copy is the one this reply became. A row that
    // belongs to another message (a later reply of the same order or sticker, say) is not it.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (thread_merge::isServerCopyOf(*row, reply) &&
            !ledger.isClaimed(buyerId, row->messageId.value_or(0),
                              reply.createdAt.value_or(QString()), shown))
            co_return *row;
    co_return std::nullopt;
}

bool replyOutcomeUnknown(const MessageEntity& reply) {
    return reply.isSendMessage == MessageEntity::failed &&
           reply.logMessage == replyOutcomeUnknownCode();
}
