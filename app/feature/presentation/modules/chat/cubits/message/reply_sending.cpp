#include "reply_sending.h"

#include "core/exceptions/unknown_outcome_error.h"
#include "core/utils/detached_task.h"
#include "core/utils/error_logger.h"
#include "cubits/message/edited_reply.h"
#include "cubits/message/reply_failure_code.h"
#include "cubits/message/reply_readback.h"
#include "feature/domain/entities/message/resend_chat_param.h"
#include "feature/domain/entities/upload/upload_image_param.h"
#include "feature/domain/replies/reply_ledger.h"
#include "feature/domain/usecases/chat/delete_message_local_use_case.h"
#include "feature/domain/usecases/chat/edit_message_use_case.h"
#include "feature/domain/usecases/chat/replace_failed_message_use_case.h"
#include "feature/domain/usecases/chat/reply_message_use_case.h"
#include "feature/domain/usecases/chat/save_failed_message_use_case.h"
#include "feature/domain/usecases/storage/upload_image_use_case.h"

#include <QLoggingCategory>
#include <exception>

Q_LOGGING_CATEGORY(lcReplies, "pelnari.replies")

namespace {

void logStoreError(const QString& step, std::exception_ptr error) {
    ErrorLogger::instance().logError(step, describeException(error));
}

QCoro::Task<bool> save(SaveFailedMessageUseCase& useCase, MessageEntity message,
                       const QString& step) {
    std::exception_ptr error;
    try {
        co_await useCase.invoke(message);
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        logStoreError(step, error);
    co_return !error;
}

QCoro::Task<bool> replace(ReplaceFailedMessageUseCase& useCase, MessageEntity old,
                          MessageEntity next, const QString& step) {
    std::exception_ptr error;
    try {
        co_await useCase.invoke(old, next);
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        logStoreError(step, error);
    co_return !error;
}

QCoro::Task<> drop(DeleteMessageLocalUseCase& useCase, MessageEntity message, const QString& step) {
    std::exception_ptr error;
    try {
        co_await useCase.invoke(message);
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        logStoreError(step, error);
}

// The box record `written` becomes `next`: the newer one is written before the older one goes,
// so a kill between the two leaves both, and the box takes the later one. Whether `next` is
// in the box.
QCoro::Task<bool> rewriteRecord(ReplyServices services, MessageEntity written, MessageEntity next,
                                QString step) {
    if (!co_await save(services.saveFailed, next, step))
        co_return false;
    co_await drop(services.deleteLocal, written, step);
    co_return true;
}

// The write-ahead copy learns where its picture was uploaded: the server's copy of a reply cut
// off after this is found by that address.
QCoro::Task<> keepUploadAddress(ReplyServices services, MessageEntity written,
                                QJsonObject uploaded) {
    MessageEntity withAddress = written;
    withAddress.extraInfo = uploaded;
    co_await rewriteRecord(services, std::move(written), std::move(withAddress),
                           QStringLiteral("Noting a picture's upload"));
}

// `uploaded` takes the picture's attachment once its upload ended, and so does the write-ahead
// copy when there is one.
QCoro::Task<MessageEntity> deliver(ReplyServices services, ReplyMessageParam param,
                                   MessageEntity optimistic, bool written,
                                   std::optional<QJsonObject>& uploaded) {
    if (optimistic.imagePath) {
        const UploadImageParam upload{*optimistic.imagePath};
        QString url;
        try {
            url = co_await services.upload.invoke(upload);
        } catch (const UnknownOutcomeError& lost) {
            // The reply itself never went: whatever became of the picture, the server holds
            // no reply to look for, so this is a plain failure.
            throw ServerException(lost.message(), lost.statusCode());
        }
        uploaded =
            QJsonObject{{QStringLiteral("image_url"), url}, {QStringLiteral("attachment_type"), 2}};
        param = param.copyWith(*uploaded);
        if (written)
            co_await keepUploadAddress(services, optimistic, *uploaded);
    }
    MessageEntity sent = co_await services.reply.invoke(param);
    co_return sent;
}

// The message the server holds as `copy` (the first text of an edited reply, or a reply edited
// by an earlier attempt) is changed to the reply's text.
QCoro::Task<MessageEntity> editServerCopy(EditMessageUseCase& edit, ReplyMessageParam param,
                                          MessageEntity copy) {
    co_await edit.invoke(ResendChatParam::edit(param.buyerId, copy.messageId.value_or(-1),
                                               param.content, param.extraInfo));
    copy.content = param.content;
    co_return copy;
}

// The same reply (not an edited text or another image).
bool sameReply(const std::optional<MessageEntity>& replaced, const MessageEntity& reply) {
    return replaced && replaced->content == reply.content &&
           replaced->extraInfo == reply.extraInfo && replaced->imagePath == reply.imagePath;
}

// A failed reply the server may hold goes again, as it was or edited.
bool followsUnknownReply(const std::optional<MessageEntity>& replaced) {
    return replaced && replyMayBeOnServer(*replaced);
}

// What the server holds of a reply whose answer was lost: its copy, or nothing; an error
// when the server cannot be asked.
QCoro::Task<std::optional<ServerCopy>> readBack(GetHistoryConversationUseCase& history,
                                                ReplyLedger& ledger, MessageEntity replaced) {
    std::optional<ServerCopy> copy;
    try {
        copy = co_await serverCopyOfReply(history, ledger, replaced);
    } catch (...) {
        // Still nobody knows whether it arrived.
        throw UnknownOutcomeError(std::nullopt, std::nullopt);
    }
    co_return copy;
}

} // namespace

QCoro::Task<ReplyOutcome> sendReply(ReplyServices services, ReplyMessageParam param,
                                    MessageEntity optimistic,
                                    std::optional<MessageEntity> replaced) {
    const qint64 buyerId = optimistic.buyerId.value_or(0);
    const QString createdAt = optimistic.createdAt.value_or(QString());
    // Until it ends, its box record is a send under way, and the failed reply it is sent again
    // from is not sent a second time.
    const ReplyLedger::Sending underWay(services.ledger, buyerId, createdAt,
                                        replaced ? replaced->createdAt : std::nullopt);

    ReplyOutcome outcome;
    std::exception_ptr failure;
    std::optional<ServerCopy> held;
    std::optional<QJsonObject> uploaded;
    const bool edited = replaced && !sameReply(replaced, optimistic);
    MessageEntity record = optimistic;
    if (followsUnknownReply(replaced)) {
        if (edited) {
            // Until the server is asked, the text it holds may be the one this edit replaces:
            // the record names it, so a run cut off here still looks for both.
            record = edited_reply::editing(record, *replaced);
        } else {
            // The same reply sent again may be the one the server stored under the first
            // attempt: its copy is looked for where the first attempt's would be.
            if (replaced->sentAfterId)
                record.sentAfterId = replaced->sentAfterId;
            record.editOf = replaced->editOf;
        }
    }
    // Written ahead of anything that may reach the server; a resend's or an edit's record takes
    // the failed one's place in the same step, so the box never holds two of one reply.
    const bool written = replaced ? co_await replace(services.replaceFailed, *replaced, record,
                                                     QStringLiteral("Writing a resent reply ahead"))
                                  : co_await save(services.saveFailed, record,
                                                  QStringLiteral("Writing a reply ahead"));
    if (followsUnknownReply(replaced)) {
        try {
            held = co_await readBack(services.history, services.ledger, *replaced);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure && edited) {
        // Sent as a new reply, the edit could double a first text the server holds; the failed
        // message stays as it was, to be looked for again.
        qCWarning(lcReplies) << "edit of a reply to buyer" << buyerId
                             << "not sent: the server could not be asked for its first text";
        if (written)
            co_await replace(services.replaceFailed, record, *replaced,
                             QStringLiteral("Putting back a reply whose edit was withdrawn"));
        ReplyOutcome withdrawn{*replaced, false};
        withdrawn.withdrawn = true;
        co_return withdrawn;
    }
    // The server holds this very text: it arrived, and goes no second time.
    if (held && !edited && !held->editedText) {
        const MessageEntity& copy = held->row;
        MessageEntity::Changes confirmed;
        confirmed.messageId = copy.messageId;
        confirmed.extraInfo = copy.extraInfo ? copy.extraInfo : optimistic.extraInfo;
        confirmed.isSendMessage = MessageEntity::sent;
        co_await drop(services.deleteLocal, written ? record : *replaced,
                      QStringLiteral("Dropping a reply found on the server"));
        qCInfo(lcReplies) << "reply to buyer" << buyerId << "was on the server: not sent again";
        underWay.confirmedBy(copy.messageId.value_or(0));
        MessageEntity found = optimistic.copyWith(confirmed);
        found.editOf.reset();
        if (!copy.sendDate.isEmpty())
            found.sendDate = copy.sendDate;
        co_return ReplyOutcome{std::move(found), true};
    }
    // The server holds the message this reply edits: it is changed, never sent a second time.
    // The record learns which message that is first, so a run cut off meanwhile edits it too.
    if (held && written && record.editOf) {
        const MessageEntity known =
            edited_reply::withEditedServerId(record, held->row.messageId.value_or(0));
        if (co_await rewriteRecord(services, record, known,
                                   QStringLiteral("Noting the message an edit changes")))
            record = known;
    }
    if (!failure) {
        try {
            const MessageEntity sent =
                held ? co_await editServerCopy(services.edit, param, held->row)
                     : co_await deliver(services, param, record, written, uploaded);
            MessageEntity::Changes confirmed;
            confirmed.messageId = sent.messageId ? sent.messageId : optimistic.messageId;
            confirmed.content = sent.content ? sent.content : optimistic.content;
            confirmed.extraInfo = sent.extraInfo ? sent.extraInfo : optimistic.extraInfo;
            confirmed.isSendMessage = MessageEntity::sent;
            outcome = {optimistic.copyWith(confirmed), true};
            outcome.message.editOf.reset();
            // The server's send time replaces the one written here; the created-at stays, as
            // the row is found by it.
            if (!sent.sendDate.isEmpty())
                outcome.message.sendDate = sent.sendDate;
        } catch (...) {
            failure = std::current_exception();
        }
    }

    bool stored = true;
    if (failure) {
        MessageEntity::Changes failed;
        failed.isSendMessage = MessageEntity::failed;
        failed.logMessage = replyFailureCode(failure);
        // A picture names the image this attempt uploaded, or none, not an earlier attempt's:
        // its server copy is looked for by it.
        if (optimistic.imagePath) {
            QJsonObject notUploaded = optimistic.extraInfo.value_or(QJsonObject());
            notUploaded.remove(QStringLiteral("image_url"));
            failed.extraInfo = uploaded.value_or(notUploaded);
        }
        outcome = {record.copyWith(failed), false};
        stored = co_await save(services.saveFailed, outcome.message,
                               QStringLiteral("Saving a failed reply"));
        // The copy written ahead, or the failed message this one was sent again from (it stays
        // when nothing new was stored), keeps the same reply for the next run.
        outcome.kept = stored || written || sameReply(replaced, optimistic);
        // The buyer and the failure's code: never what was written.
        qCWarning(lcReplies).noquote()
            << "reply to buyer" << buyerId
            << "failed:" << outcome.message.logMessage.value_or(QString());
    } else {
        qCInfo(lcReplies) << "reply to buyer" << buyerId << "sent";
        underWay.confirmedBy(outcome.message.messageId.value_or(0));
    }
    // The write-ahead copy was stored before the failed one, so it is the first match.
    if (written && stored)
        co_await drop(services.deleteLocal, record, QStringLiteral("Dropping a sent reply"));
    // A failed message whose place no record took leaves once this reply's outcome is stored.
    if (replaced && !written && stored)
        co_await drop(services.deleteLocal, *replaced, QStringLiteral("Dropping a resent reply"));
    co_return outcome;
}
