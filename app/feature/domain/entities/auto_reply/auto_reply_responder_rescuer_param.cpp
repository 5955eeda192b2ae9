/*
 * Builds the JSON body for a responder or rescuer rule, keeping a key for each field even when its
 * value is missing.
 */
#include "feature/domain/entities/auto_reply/auto_reply_responder_rescuer_param.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject AutoReplyResponderRescuerParam::toParam() const {
    // A missing image and an empty text are both sent as null, so "" never goes out as an image;
    // other texts pass unchanged.
    const QJsonValue imageValue =
        image && !image->isEmpty() ? QJsonValue(*image) : QJsonValue(QJsonValue::Null);
    return {
        {"channel_id"_L1, channelId},
        {"store_id"_L1, storeId},
        {"max_response_time"_L1, json::value(maxResponseTime)},
        {"frequency_period"_L1, json::value(frequencyPeriod)},
        {"content"_L1, content},
        {"image"_L1, imageValue},
        {"share_to"_L1, shareToValue(shareTo)},
        {"group_id"_L1, json::value(groupId)},
        {"type_reply"_L1, typeReply},
        {"agent_id"_L1, json::value(agentId)},
    };
}
