/*
 * Writes the rule list query as JSON with all six keys present, empty filters included; pageSize
 * is a constant of the type, not a member.
 */
#include "feature/domain/entities/auto_reply/auto_reply_list_param.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject AutoReplyListParam::toJson() const {
    return {
        {"store_id"_L1, storeId},
        {"channel_id"_L1, channelId},
        {"type_reply"_L1, typeReply},
        {"search"_L1, search},
        {"page"_L1, page},
        {"pageSize"_L1, pageSize},
    };
}
