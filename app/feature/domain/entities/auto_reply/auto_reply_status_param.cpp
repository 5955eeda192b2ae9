/*
 * Builds the request body that carries a rule's switch; the rule's id is not part of it.
 */
#include "feature/domain/entities/auto_reply/auto_reply_status_param.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject AutoReplyStatusParam::toParam() const {
    return {{"is_active"_L1, json::value(isActive)}};
}
