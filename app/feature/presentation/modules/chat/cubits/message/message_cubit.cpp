/*
 * Sends, resends, edits and deletes chat messages and announces each step as a MessageState. A
 * reply first gets an optimistic row (initialReply), goes out through sendReply and ends with
 * updateReply; an edited reply that had failed takes the same path and names the row it replaces.
 * Changes to a message the server knows go through change(), which announces loading and then
 * success or failedUpdateStatus. Replies get a request lane each, while changes share one per
 * message id.
 */
#include "cubits/message/message_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/utils/detached_task.h"
#include "cubits/messages/thread_newest.h"
#include "cubits/screen_texts/screen_texts.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/entities/message/resend_chat_param.h"
#include "feature/domain/replies/reply_ledger.h"
#include "feature/domain/usecases/chat/delete_message_local_use_case.h"
#include "feature/domain/usecases/chat/delete_message_use_case.h"
#include "feature/domain/usecases/chat/edit_message_use_case.h"
#include "feature/domain/usecases/chat/get_history_conversation_use_case.h"
#include "feature/domain/usecases/chat/replace_failed_message_use_case.h"
#include "feature/domain/usecases/chat/reply_message_use_case.h"
#include "feature/domain/usecases/chat/resend_message_use_case.h"
#include "feature/domain/usecases/chat/save_failed_message_use_case.h"
#include "feature/domain/usecases/storage/upload_image_use_case.h"
#include "injection/service_locator.h"

#include <QDateTime>

namespace {

// Both ids are overwritten when either is missing, so that a buyer and a store from different
// sources are not mixed.
MessageEntity withIds(MessageEntity message, qint64 buyerId, qint64 storeId) {
    if (!message.buyerId || !message.storeId) {
        message.buyerId = buyerId;
        message.storeId = storeId;
    }
    return message;
}

// Only an id the server gave names a message there.
bool messageHasServerId(const MessageEntity& message) {
    // Optimistic rows carry id 0 and do not pass.
    return message.messageId && *message.messageId > 0;
}

void refuseWithoutId(const char* action) {
    qWarning("message %s refused: the message has no id", action);
}

} // namespace

MessageCubit::MessageCubit(QObject* parent)
    : MessageCubit(di(), parent) {}

MessageCubit::MessageCubit(ServiceLocator& locator, QObject* parent)
    : Cubit(MessageState{}, parent)
    , m_services{locator.get<ReplyMessageUseCase>(),
                 locator.get<UploadImageUseCase>(),
                 locator.get<SaveFailedMessageUseCase>(),
                 locator.get<DeleteMessageLocalUseCase>(),
                 locator.get<GetHistoryConversationUseCase>(),
                 locator.get<EditMessageUseCase>(),
                 locator.get<ReplaceFailedMessageUseCase>(),
                 locator.get<ReplyLedger>()}
    , m_resend(locator.get<ResendMessageUseCase>())
    , m_delete(locator.get<DeleteMessageUseCase>()) {
    // The account is optional: without it, or without a user in it, replies are shown with no
    // sender name.
    if (locator.isRegistered<AccountHelper>())
        m_account = &locator.get<AccountHelper>();
}

std::optional<QString> MessageCubit::senderName() const {
    if (m_account && m_account->user())
        return m_account->user()->name;
    return std::nullopt;
}

void MessageCubit::announce(int kind, const MessageEntity& message, bool success,
                            const std::optional<MessageEntity>& replaced, bool withdrawn) {
    // The growing number sets apart two announcements that are otherwise equal, such as the same
    // message resent twice.
    emitState(MessageState{kind, message, success, replaced, withdrawn, ++m_sequence});
}

bool MessageCubit::isResending(qint64 buyerId, const MessageEntity& failed) const {
    // Looked up by buyer and created-at text, because a failed reply has no server id to go by.
    return m_services.ledger.isResending(buyerId, failed.createdAt.value_or(QString()));
}

// Local time to the millisecond, without a zone offset. Replies are looked up by the text made
// here, so a change of format would stop stored ones from matching a newly formatted time.
QString MessageCubit::isoNow() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

MessageEntity MessageCubit::optimisticMessage(qint64 buyerId, qint64 storeId, const Reply& reply,
                                              const std::optional<QString>& senderName) {
    MessageEntity message;
    message.messageId = 0;
    message.senderName = senderName;
    message.content = reply.content.value_or(QString());
    message.extraInfo = reply.extraInfo;
    // A reply that has only an image path gets a minimal extra info for its attachment; extra info
    // given by the caller is left as it is.
    if (!reply.extraInfo && reply.imagePath)
        message.extraInfo = QJsonObject{{QStringLiteral("attachment_type"), 2}};
    message.isOpposite = false;
    message.sendDate = isoNow();
    message.buyerId = buyerId;
    message.isSendMessage = MessageEntity::sending;
    // The clock is read again here, so this can differ from sendDate by a millisecond. The ledger
    // is asked with createdAt, not with sendDate.
    message.createdAt = isoNow();
    message.storeId = storeId;
    message.isDelivered = true;
    message.isNeedUpdate = true;
    message.imagePath = reply.imagePath;
    return message;
}

QCoro::Task<> MessageCubit::replyMessageToMarketPlace(qint64 buyerId, qint64 storeId, Reply reply) {
    co_await this->reply(buyerId, storeId, std::move(reply), std::nullopt);
}

void MessageCubit::replyText(qint64 buyerId, qint64 storeId, const QString& content) {
    Reply text;
    text.content = content.trimmed();
    runDetached(replyMessageToMarketPlace(buyerId, storeId, std::move(text)));
}

// `announced`, when given, is written after a suspension, so it must outlive the await. replyEach
// passes a local of its own frame and awaits this call; the detached call in editMessage passes
// none.
QCoro::Task<> MessageCubit::reply(qint64 buyerId, qint64 storeId, Reply reply,
                                  std::optional<MessageEntity> replaced, bool* announced) {
    // The image path is not set on the parameter: it travels to sendReply in the optimistic
    // message.
    ReplyMessageParam param;
    param.buyerId = buyerId;
    param.storeId = storeId;
    param.content = reply.content;
    param.extraInfo = reply.extraInfo;
    param.channel = reply.channel;
    param.storeName = reply.storeName;
    MessageEntity optimistic = optimisticMessage(buyerId, storeId, reply, senderName());
    // Taken before the send: read later, the newest message could already be this reply.
    optimistic.sentAfterId = thread_newest::of(buyerId);
    // A reply sent again names the failed one it replaces: that row leaves the thread for it.
    announce(MessageState::initialReply, optimistic, false, replaced);
    // A lane of its own for each reply: in a lane shared by buyer, a second reply would drop the
    // outcome of the first.
    const qint64 key = ++m_replyCount;
    // The services are locator singletons: they outlive the holder, so the box work always ends.
    co_await awaitedRequest(
        *this, m_replies[key], sendReply(m_services, std::move(param), optimistic, replaced),
        [this, key, optimistic, replaced, announced](const ReplyOutcome& outcome) {
            // The key is not used again, so lanes left in the map would pile up.
            m_replies.erase(key);
            // A withdrawn edit takes its own row out and leaves the reply it edits as it was.
            announce(MessageState::updateReply, outcome.message, outcome.success,
                     outcome.withdrawn ? std::optional<MessageEntity>(optimistic) : replaced,
                     outcome.withdrawn);
            // Info toasts: they leave the composer its focus while the text can be copied, or
            // the withdrawn edit, back in it, sent again.
            if (!outcome.kept)
                emitEffect(Effect::toastInfo(screen_texts::text(
                    "message_failed_not_kept", screen_texts::failedWithoutScreen())));
            if (outcome.withdrawn)
                emitEffect(Effect::toastInfo(screen_texts::text(
                    "message_edit_withdrawn", screen_texts::failedWithoutScreen())));
            // Set only here, after the outcome was announced. The failure handler below announces
            // nothing and leaves it false, which replyEach takes as the sign to stop.
            if (announced)
                *announced = true;
        },
        [this, key](const RequestFailure&) { m_replies.erase(key); });
}

// Each reply is awaited before the next one starts, so they go out in list order. An outcome
// without success is announced too and does not stop the rest. The list is taken by value because
// the loop refers into it across suspensions.
QCoro::Task<> MessageCubit::replyEach(qint64 buyerId, qint64 storeId, QList<Reply> replies) {
    if (isClosed())
        co_return;
    for (const Reply& item : replies) {
        // Not announced: the holder closed or went meanwhile, and the rest stays unsent.
        bool announced = false;
        co_await reply(buyerId, storeId, item, std::nullopt, &announced);
        if (!announced)
            co_return;
    }
}

QCoro::Task<> MessageCubit::resendMessage(qint64 buyerId, MessageEntity message, qint64 storeId) {
    if (!messageHasServerId(message)) {
        refuseWithoutId("resend");
        co_return;
    }
    // Fills in buyer and store only, so the message id checked above is still there to be
    // dereferenced below.
    message = withIds(std::move(message), buyerId, storeId);
    const ResendChatParam param{buyerId, *message.messageId, std::nullopt};
    co_await change(MessageState::loadingResend, MessageState::successResend, message,
                    invokeKeeping(m_resend, param));
}

QCoro::Task<> MessageCubit::editMessage(qint64 buyerId, qint64 storeId, MessageEntity message,
                                        std::optional<MessageEntity> original) {
    if (message.isSendMessage == MessageEntity::failed) {
        // As stored: the box and the thread find it by what it was, not by the edited text.
        MessageEntity replaced = original.value_or(message);
        // The copy the composer took may be older than the row: a page or the stream may have
        // found the reply on the server since. Then it is a delivered message, edited in place.
        QPointer<MessageCubit> self(this);
        // The claims have to be loaded before confirmedRowOf is asked. The cubit may be destroyed
        // during this wait, so no member is touched until `self` is checked; the message and
        // `replaced` live in the coroutine's frame.
        co_await m_services.ledger.loadClaims();
        if (!self)
            co_return;
        const std::optional<qint64> confirmed =
            m_services.ledger.confirmedRowOf(buyerId, replaced.createdAt.value_or(QString()));
        if (!confirmed) {
            // Asked again while it goes (a second press, the other conversation view): it goes
            // once.
            if (isResending(buyerId, replaced)) {
                qInfo("a failed reply is already being sent again: not sent twice");
                co_return;
            }
            Reply again;
            again.content = message.content;
            again.extraInfo = message.extraInfo;
            again.imagePath = message.imagePath;
            // Not awaited: this call completes while the reply may still be on its way, and the
            // outcome arrives as updateReply.
            runDetached(reply(buyerId, storeId, std::move(again), std::move(replaced)));
            co_return;
        }
        // The failed copy is turned into the delivered row: the id that was found, the sent
        // status, no failure text and no chain of earlier texts. It then passes the id check below
        // and is edited in place like any other message.
        message.messageId = *confirmed;
        message.isSendMessage = MessageEntity::sent;
        message.logMessage.reset();
        message.editOf.reset();
    }
    if (!messageHasServerId(message)) {
        refuseWithoutId("edit");
        co_return;
    }
    message = withIds(std::move(message), buyerId, storeId);
    const ResendChatParam param =
        ResendChatParam::edit(buyerId, *message.messageId, message.content, message.extraInfo);
    co_await change(MessageState::loadingResend, MessageState::successResend, message,
                    invokeKeeping(m_services.edit, param));
}

// Unlike resend and edit, this announces the message as it came, without filling in a missing
// buyer or store id.
QCoro::Task<> MessageCubit::deleteMessage(qint64 buyerId, MessageEntity message) {
    if (!messageHasServerId(message)) {
        refuseWithoutId("delete");
        co_return;
    }
    const ResendChatParam param{buyerId, *message.messageId, std::nullopt};
    co_await change(MessageState::loadingDelete, MessageState::successDelete, message,
                    invokeKeeping(m_delete, param));
}

// The message must carry an id, which is dereferenced here unchecked; resend, edit and delete each
// check it first.
QCoro::Task<> MessageCubit::change(int loading, int succeeded, MessageEntity message,
                                   QCoro::Task<QString> work) {
    announce(loading, message);
    const qint64 id = *message.messageId;
    // One lane per message for all kinds of change: a delete started while an edit of message 57
    // is running takes over lane 57, and the edit's outcome is no longer announced.
    co_await awaitedRequest(
        *this, m_changes[id], std::move(work),
        [this, succeeded, message](const QString&) { announce(succeeded, message); },
        [this, message](const RequestFailure&) {
            // The same kind for a failed resend, edit or delete; the reason for the failure is not
            // passed on.
            announce(MessageState::failedUpdateStatus, message);
        });
}
