/*
 * Unpacks only the buyer and message ids; the parameter's reply content is ignored.
 */
#include "feature/domain/usecases/chat/delete_message_use_case.h"

#include "feature/domain/entities/message/resend_chat_param.h"

QCoro::Task<QString> DeleteMessageUseCase::invoke(const ResendChatParam& param) const {
    return m_repository.deleteMessage(param.buyerId, param.messageId);
}
