/*
 * Builds the JSON of the group form. toJson extends the object from toCreateItemJson with the
 * group id, so a key added there appears in both forms.
 */
#include "feature/domain/entities/group/group_param.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject GroupParam::toCreateItemJson() const {
    return {
        {"group_name"_L1, groupName},
        {"description"_L1, description},
        {"agent_id"_L1, record_json::intArray(agentIds)},
        {"store_id"_L1, record_json::intArray(storeIds)},
    };
}

QJsonObject GroupParam::toJson() const {
    QJsonObject body = toCreateItemJson();
    body.insert("group_id"_L1, json::value(groupId));
    return body;
}
