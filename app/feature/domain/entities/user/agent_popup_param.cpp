/*
 * Writes the agent body, with the group ids turned into a JSON array by a shared helper.
 */
#include "feature/domain/entities/user/agent_popup_param.h"

#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject AgentPopupParam::toJson() const {
    return {
        {"email"_L1, email},
        {"name"_L1, name},
        {"role_id"_L1, roleId},
        {"group_id"_L1, record_json::intArray(groupIds)},
    };
}
