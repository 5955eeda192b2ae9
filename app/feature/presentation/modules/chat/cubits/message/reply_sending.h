#pragma once

#include "feature/domain/entities/message/message_entity.h"
#include "feature/domain/entities/message/reply_message_param.h"

#include <QCoro/QCoroTask>
#include <optional>

class GetHistoryConversationUseCase;
class ReplyMessageUseCase;
class SaveFailedMessageUseCase;
class DeleteMessageLocalUseCase;
class EditMessageUseCase;
class UploadImageUseCase;
class ReplaceFailedMessageUseCase;
class ReplyLedger;

struct ReplyServices {
    ReplyMessageUseCase& reply;
    UploadImageUseCase& upload;
    SaveFailedMessageUseCase& saveFailed;
    DeleteMessageLocalUseCase& deleteLocal;
    GetHistoryConversationUseCase& history;
    EditMessageUseCase& edit;
    ReplaceFailedMessageUseCase& replaceFailed;
    ReplyLedger& ledger;
};

struct ReplyOutcome {
    MessageEntity message;
    bool success = false;
    // False for a failed reply of which the box holds no copy (the box refused to store it):
    // it is gone after a restart.
    bool kept = true;
    // An edit of a reply whose answer was lost, not sent because the server could not be asked
    // whether it holds the first text: `message` is that reply as it was, still unknown.
    bool withdrawn = false;
};

// Sends one reply and keeps the box right at every step, whatever happens to the holder: the
// optimistic message is written to the failed-message box before anything goes out, so a kill
// mid-send leaves it there; a confirmed reply removes it, a failed one is stored as failed
// first and then the write-ahead copy goes. `replaced` is a failed message being sent again
// (as it was, or edited): the new record takes its place in the box in one step before
// anything goes out, so a run that ends at any point leaves one record of the reply, unknown
// once its request may have gone. When the server may hold `replaced`, it is asked first
// (serverCopyOfReply): a reply it holds is not sent twice but confirmed, or, edited, that
// message is changed to the new text; an edit that cannot be checked is withdrawn and
// `replaced` put back. The record of such an edit names what it edits (edited_reply.h), and
// the server id of that message once found, so a later run looks for both texts.
QCoro::Task<ReplyOutcome> sendReply(ReplyServices services, ReplyMessageParam param,
                                    MessageEntity optimistic,
                                    std::optional<MessageEntity> replaced);
