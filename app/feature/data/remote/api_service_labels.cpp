// Tags, saved views and buyers.
#include "feature/data/remote/api_service.h"

#include "feature/data/remote/endpoint_call.h"
#include "feature/domain/entities/profile/profile_param.h"
#include "feature/domain/entities/tag/create_tag_param.h"
#include "feature/domain/entities/tag/tags_param.h"
#include "feature/domain/entities/view/view_item_entity.h"
#include "feature/domain/entities/view/view_list_param.h"

using namespace Qt::Literals::StringLiterals;

QCoro::Task<QJsonObject> ApiService::getTags(const TagsParam& param) {
    return send(EndpointCall::get(ApiUrl::urlTags,
                                  queryInOrder(param.toJson(), {u"page"_s, u"pageSize"_s})));
}

// Creation has its own path, chat/tags/store, separate from the list path.
QCoro::Task<QJsonObject> ApiService::addTag(const CreateTagParam& param) {
    return send(EndpointCall::post(ApiUrl::urlAddTag, param.toJson()));
}

// Tags are edited and deleted by POST, with the action as the last path segment: tag 5 uses
// chat/tags/5/update. An absent tagId becomes -1 and is still sent.
QCoro::Task<QJsonObject> ApiService::editTag(const CreateTagParam& param) {
    return send(EndpointCall::post(ApiUrl::urlEditTag(param.tagId.value_or(-1)), param.toJson()));
}

QCoro::Task<QJsonObject> ApiService::deleteTag(qint64 tagId) {
    return send(EndpointCall::post(ApiUrl::urlDeleteTag(tagId)));
}

// Besides paging, share_to is passed along to narrow the list.
QCoro::Task<QJsonObject> ApiService::getMyViews(const ViewListParam& param) {
    return send(EndpointCall::get(
        ApiUrl::urlViews, queryInOrder(param.toJson(), {u"share_to"_s, u"page"_s, u"pageSize"_s})));
}

// Posts to the path that getMyViews reads.
QCoro::Task<QJsonObject> ApiService::addMyView(const ViewItemEntity& view) {
    return send(EndpointCall::post(ApiUrl::urlViews, view.toCreateViewJson()));
}

// viewId is optional because a view passed to addMyView has none yet.
QCoro::Task<QJsonObject> ApiService::updateMyView(const ViewItemEntity& view) {
    // "chat/views/" with nothing after it is no view: servers fold it into the list route.
    if (!view.viewId)
        return send(EndpointCall::refused(u"updateMyView: the view has no id"_s));
    // The dereference relies on the check above. The body is the one used for creation, so the
    // whole view is sent, not just the changed fields.
    return send(EndpointCall::put(ApiUrl::urlUpdateView(*view.viewId), view.toCreateViewJson()));
}

// Uses the same chat/views/{id} path as updateMyView; here the id is a plain number, so there is
// no absent case to refuse.
QCoro::Task<QJsonObject> ApiService::deleteMyView(qint64 viewId) {
    return send(EndpointCall::deleteRequest(ApiUrl::urlDeleteView(viewId)));
}

QCoro::Task<QJsonObject> ApiService::getProfile(qint64 buyerId) {
    return send(EndpointCall::get(ApiUrl::urlGetProfile(buyerId)));
}

// Changes the tags set on a buyer, through buyer/{id}/set-tag. To change a tag itself, use
// editTag.
QCoro::Task<QJsonObject> ApiService::updateTag(const ProfileParam& param) {
    return send(EndpointCall::post(ApiUrl::urlUpdateTag(param.buyerId), param.toJson()));
}
