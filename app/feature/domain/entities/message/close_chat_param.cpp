/*
 * Writes the buyer id and closed mark; false means open.
 */
#include "feature/domain/entities/message/close_chat_param.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject CloseChatParam::toJson() const {
    return {{"buyer_id"_L1, buyerId}, {"is_closed"_L1, isClosed}};
}
