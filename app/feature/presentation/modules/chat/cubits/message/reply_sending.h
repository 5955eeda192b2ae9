#pragma once

#include "feature/domain/entities/message/message_entity.h"
#include "feature/domain/entities/message/reply_message_param.h"

#include <QCoro/QCoroTask>
#include <optional>

class GetHistoryConversationUseCase;
class ReplyMessageUseCase;
class SaveFailedMessageUseCase;
class DeleteMessageLocalUseCase;
class UploadImageUseCase;

struct ReplyServices {
    ReplyMessageUseCase& reply;
    UploadImageUseCase& upload;
    SaveFailedMessageUseCase& saveFailed;
    DeleteMessageLocalUseCase& deleteLocal;
    GetHistoryConversationUseCase& history;
};

struct ReplyOutcome {
    MessageEntity message;
    bool success = false;
    // False for a failed reply of which the box holds no copy (the box refused to store it):
    // it is gone after a restart.
    bool kept = true;
};

// Sends one reply and keeps the box right at every step, whatever happens to the holder: the
// optimistic message is written to the failed-message box before anything goes out, so a kill
// mid-send leaves it there; a confirmed reply removes it, a failed one is stored as failed
// first and then the write-ahead copy goes. `replaced` is a failed message being sent again:
// it leaves the box only once the new send's outcome is stored. When the answer to `replaced`
// was lost and the same reply goes again, the server is asked first: a reply it holds is not
// sent twice but confirmed, and one that cannot be checked stays unknown.
QCoro::Task<ReplyOutcome> sendReply(ReplyServices services, ReplyMessageParam param,
                                    MessageEntity optimistic,
                                    std::optional<MessageEntity> replaced);
