/*
 * Wraps the ids of the rules to delete in a JSON object under one key.
 */
#include "feature/domain/entities/auto_reply/multi_auto_reply_deleted_param.h"

#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject MultiAutoReplyDeletedParam::toParam() const {
    return {{"ids"_L1, record_json::intArray(ids)}};
}
