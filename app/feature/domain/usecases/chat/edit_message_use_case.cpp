/*
 * Checks for new content, then edits by message id alone; the buyer id is not passed.
 */
#include "feature/domain/usecases/chat/edit_message_use_case.h"

#include "feature/domain/entities/message/resend_chat_param.h"

QCoro::Task<QString> EditMessageUseCase::invoke(const ResendChatParam& param) const {
    // This check keeps the dereference below valid.
    if (!param.replyParam)
        return refusedCall<QString>(QStringLiteral("a message edit needs the new content"));
    return m_repository.editMessage(param.messageId, *param.replyParam);
}
