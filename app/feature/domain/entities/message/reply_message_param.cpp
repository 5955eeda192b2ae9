/*
 * Writes the wire form of a reply and copies a reply with a new attachment map.
 */
#include "feature/domain/entities/message/reply_message_param.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject ReplyMessageParam::toJson() const {
    return {
        {"buyer_id"_L1, buyerId},
        {"content"_L1, json::value(content)},
        {"extra_info"_L1, json::value(extraInfo)},
    };
}

ReplyMessageParam
ReplyMessageParam::copyWith(const std::optional<QJsonObject>& newExtraInfo) const {
    ReplyMessageParam out = *this;
    // An empty argument keeps the old map, so copyWith can't be used to clear it.
    if (newExtraInfo)
        out.extraInfo = newExtraInfo;
    return out;
}
