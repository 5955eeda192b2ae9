/*
 * Writes the tag, group and agent to save; buyerId is left out of the body.
 */
#include "feature/domain/entities/profile/profile_param.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject ProfileParam::toJson() const {
    return {
        {"tag"_L1, json::value(tag)},
        {"group_id"_L1, json::value(groupId)},
        {"agent_id"_L1, json::value(agentId)},
    };
}
