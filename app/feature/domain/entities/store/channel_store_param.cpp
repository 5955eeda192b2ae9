/*
 * Maps the store list's filters and paging to query keys; perPage goes out as "pageSize", the one
 * key in camel case.
 */
#include "feature/domain/entities/store/channel_store_param.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject ChannelStoreParam::toJson() const {
    return {
        {"search"_L1, json::value(search)},
        {"channel_type"_L1, json::value(channelType)},
        {"page"_L1, page},
        {"pageSize"_L1, perPage},
        {"channel_id"_L1, json::value(channelId)},
        {"status"_L1, json::value(status)},
    };
}
