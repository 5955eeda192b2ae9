// Groups; files, versions and features.
#include "endpoint_case.h"
#include "feature/data/remote/api_service.h"
#include "feature/domain/entities/feature_flag/feature_flag_entity.h"
#include "feature/domain/entities/group/group_entity.h"
#include "feature/domain/entities/group/group_list_param.h"
#include "feature/domain/entities/group/group_param.h"
#include "feature/domain/entities/group/group_remove_agent_param.h"
#include "feature/domain/entities/version/app_version_entity.h"

using namespace Qt::Literals::StringLiterals;
using Effect = EndpointCase::Effect;
using W = EndpointWorld;

namespace {

// The two lists are easy to swap, as both hold plain numbers: the first goes out as "agent_id",
// the second as "store_id".
GroupParam group(std::optional<qint64> id) {
    return {id, u"Tim Shopee"_s, u"Menangani toko Shopee"_s, {103}, {601, 602}};
}

// Create and update share this body because the group's id has no key in it; for an update the id
// is in the path, as in groups/1. The order inside the arrays counts when bodies are compared.
const char* groupBody =
    R"({"group_name":"Tim Shopee","description":"Menangani toko Shopee","agent_id":[103],"store_id":[601,602]})";

} // namespace

// The expected paths hold the fake world's group id 1, though the calls read it from the world.
// uploadImage ends with two more values: 0, as it needs nothing from the world, and true for
// multipart, which has the runner look for the parts of a form instead of a JSON body.
QList<EndpointCase> teamCases() {
    return {
        {"getGroups", [](ApiService& api, const W&) { return api.getGroups(GroupListParam()); },
         "GET", u"groups"_s, "page=1&pageSize=25", std::nullopt, Effect::read,
         reply::dataList<GroupEntity>()},
        {"addGroup", [](ApiService& api, const W&) { return api.addGroup(group(std::nullopt)); },
         "POST", u"groups/create"_s, "", jsonObject(groupBody), Effect::write,
         reply::lenientMessage()},
        {"updateGroup",
         [](ApiService& api, const W& w) { return api.updateGroup(group(w.groupId)); }, "PUT",
         u"groups/1"_s, "", jsonObject(groupBody), Effect::write, reply::lenientMessage()},
        {"deleteGroup", [](ApiService& api, const W& w) { return api.deleteGroup(w.groupId); },
         "DELETE", u"groups/1"_s, "", std::nullopt, Effect::write, reply::lenientMessage()},
        {"deleteMultipleGroup",
         [](ApiService& api, const W&) {
             // These ids are fixed and not taken from the world, so the expected body repeats them
             // as they stand.
             return api.deleteMultipleGroup({2, 3});
         },
         "POST", u"groups/remove"_s, "", jsonObject(R"({"ids":[2,3]})"), Effect::write,
         reply::lenientMessage()},
        {"removeAgentFromGroup",
         [](ApiService& api, const W& w) {
             // The group goes into the path and the agents into the body: group 1 and agent 103
             // give groups/1/remove-agent with {"agent_ids":[103]}. A single agent still travels
             // as an array.
             return api.removeAgentFromGroup(GroupRemoveAgentParam{w.groupId, {w.agentId}});
         },
         "POST", u"groups/1/remove-agent"_s, "", jsonObject(R"({"agent_ids":[103]})"),
         Effect::write, reply::lenientMessage()},
        {"uploadImage", [](ApiService& api, const W& w) { return api.uploadImage(w.imagePath); },
         "POST", u"storage/upload"_s, "", std::nullopt, Effect::write, reply::dataText(), 0, true},
        {"getVersionList", [](ApiService& api, const W&) { return api.getVersionList(); }, "GET",
         u"changelogs"_s, "page=1&pageSize=100&platform=desktop", std::nullopt, Effect::read,
         reply::dataList<AppVersionEntity>()},
        {"getFeatureFlag", [](ApiService& api, const W&) { return api.getFeatureFlag(); }, "GET",
         u"features/tenant"_s, "", std::nullopt, Effect::read,
         reply::dataObject<FeatureFlagEntity>()},
    };
}
