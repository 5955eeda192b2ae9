/*
 * Writes the agent list query; empty filters are still sent, as no key is left out.
 */
#include "feature/domain/entities/user/agent_param.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject AgentParam::toJson() const {
    return {
        {"page"_L1, page},        {"pageSize"_L1, pageSize}, {"search"_L1, search},
        {"group_id"_L1, groupId}, {"role_id"_L1, roleId},
    };
}
