/*
 * Builds the query with the channel type as its single key.
 */
#include "feature/domain/entities/store/channel_group_param.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject ChannelGroupParam::toJson() const {
    return {{"channel_type"_L1, channelType}};
}
