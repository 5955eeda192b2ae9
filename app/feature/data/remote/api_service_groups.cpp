// Groups; files, versions and features.
#include "feature/data/remote/api_service.h"

#include "core/services/http/multipart_form.h"
#include "feature/data/remote/endpoint_call.h"
#include "feature/domain/entities/group/group_list_param.h"
#include "feature/domain/entities/group/group_param.h"
#include "feature/domain/entities/group/group_remove_agent_param.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

// Takes only page and pageSize, so groups cannot be filtered by this call.
QCoro::Task<QJsonObject> ApiService::getGroups(const GroupListParam& param) {
    return send(EndpointCall::get(ApiUrl::urlGroups,
                                  queryInOrder(param.toJson(), {u"page"_s, u"pageSize"_s})));
}

// Posts to groups/create, not to the list path as addCategory and addMyView do.
QCoro::Task<QJsonObject> ApiService::addGroup(const GroupParam& param) {
    return send(EndpointCall::post(ApiUrl::urlAddGroup, param.toCreateItemJson()));
}

// Sends the same body as addGroup, so the group is identified by the path alone. An absent groupId
// becomes -1, which gives groups/-1, and the call is still sent.
QCoro::Task<QJsonObject> ApiService::updateGroup(const GroupParam& param) {
    return send(EndpointCall::put(ApiUrl::groupDetail(param.groupId.value_or(-1)),
                                  param.toCreateItemJson()));
}

QCoro::Task<QJsonObject> ApiService::deleteGroup(qint64 groupId) {
    return send(EndpointCall::deleteRequest(ApiUrl::groupDetail(groupId)));
}

// A POST with the ids in the body, where deleteGroup puts its one id in the path and uses DELETE.
QCoro::Task<QJsonObject> ApiService::deleteMultipleGroup(const QList<qint64>& groupIds) {
    return send(EndpointCall::post(ApiUrl::urlDeleteMultipleGroup,
                                   QJsonObject{{"ids"_L1, record_json::intArray(groupIds)}}));
}

// The group is in the path and the agents in the body: agents 4 and 9 of group 2 go to
// groups/2/remove-agent with {"agent_ids":[4,9]}.
QCoro::Task<QJsonObject> ApiService::removeAgentFromGroup(const GroupRemoveAgentParam& param) {
    return send(
        EndpointCall::post(ApiUrl::urlRemoveAgentFromGroup(param.groupId),
                           QJsonObject{{"agent_ids"_L1, record_json::intArray(param.agentIds)}}));
}

// Builds its form with the same imageForm helper as uploadImageChartToText, but without the
// keepingNoUserWork mark.
QCoro::Task<QJsonObject> ApiService::uploadImage(const QString& imagePath) {
    return send(EndpointCall::post(ApiUrl::urlUploadImage, imageForm(imagePath)));
}

// Paging and platform are fixed in the route, so a caller cannot ask for a later page.
QCoro::Task<QJsonObject> ApiService::getVersionList() {
    return send(EndpointCall::get(ApiUrl::urlAppVersionList()));
}

QCoro::Task<QJsonObject> ApiService::getFeatureFlag() {
    return send(EndpointCall::get(ApiUrl::urlFeatureFlag));
}
