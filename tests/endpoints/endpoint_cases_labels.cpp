// Tags, saved views and buyers.
#include "endpoint_case.h"
#include "feature/data/remote/api_service.h"
#include "feature/domain/entities/profile/buyer_profile_entity.h"
#include "feature/domain/entities/profile/profile_param.h"
#include "feature/domain/entities/tag/create_tag_param.h"
#include "feature/domain/entities/tag/tag_entity.h"
#include "feature/domain/entities/tag/tag_response_entity.h"
#include "feature/domain/entities/tag/tags_param.h"
#include "feature/domain/entities/view/view_item_entity.h"
#include "feature/domain/entities/view/view_list_param.h"

using namespace Qt::Literals::StringLiterals;
using Effect = EndpointCase::Effect;
using W = EndpointWorld;

namespace {

// Both addTag and editTag send this tag, and the id alone tells them apart: nullopt must go out as
// "tag_id":null, the world's tag as "tag_id":2. A text changed here has to change in both expected
// bodies below.
CreateTagParam tag(std::optional<qint64> id) {
    return {id, u"Pelanggan Baru"_s, u"SETIA"_s, u"#E91E63"_s};
}

// The id shows up in the route and not in the body, so a create without an id and an update of
// view 2 can share viewBody. Group and agent are not set here, and viewBody expects null for both.
ViewItemEntity view(std::optional<qint64> id) {
    ViewItemEntity view;
    view.viewId = id;
    view.viewName = u"Belum dibalas"_s;
    view.shareToOther = false;
    view.messageResolved = false;
    view.messageOpened = true;
    view.shareTo = u"me"_s;
    return view;
}

// The comparison is between JSON objects, so the order of keys is free, but a null key such as
// "group_id" must be present: leaving it out would not compare equal.
const char* viewBody =
    R"({"view_name":"Belum dibalas","share_to_other":false,"message_resolved":false,"message_opened":true,"group_id":null,"agent_id":null,"share_to":"me"})";

} // namespace

// The calls take their ids from the world, while the expected paths and bodies spell out the fake
// world's ids: tag 2, view 2, buyer 90001. Changing an id there means changing these literals too.
// A nullopt body means that the request must carry no body. A row may end with what the world has
// to offer before the call makes sense, as getProfile does with W::buyer.
QList<EndpointCase> labelCases() {
    return {
        {"getTags", [](ApiService& api, const W&) { return api.getTags(TagsParam()); }, "GET",
         u"chat/tags"_s, "page=1&pageSize=25", std::nullopt, Effect::read,
         reply::dataList<TagEntity>()},
        {"addTag", [](ApiService& api, const W&) { return api.addTag(tag(std::nullopt)); }, "POST",
         u"chat/tags/store"_s, "",
         jsonObject(
             R"({"tag_id":null,"tag_name":"Pelanggan Baru","tag_code":"SETIA","tag_color":"#E91E63"})"),
         Effect::write, reply::requiredMessage()},
        {"editTag", [](ApiService& api, const W& w) { return api.editTag(tag(w.tagId)); }, "POST",
         u"chat/tags/2/update"_s, "",
         jsonObject(
             R"({"tag_id":2,"tag_name":"Pelanggan Baru","tag_code":"SETIA","tag_color":"#E91E63"})"),
         Effect::write, reply::requiredMessage()},
        {"deleteTag", [](ApiService& api, const W& w) { return api.deleteTag(w.tagId); }, "POST",
         u"chat/tags/2/delete"_s, "", std::nullopt, Effect::write, reply::requiredMessage()},
        {"getMyViews", [](ApiService& api, const W&) { return api.getMyViews(ViewListParam()); },
         "GET", u"chat/views"_s, "share_to=me&page=1&pageSize=100", std::nullopt, Effect::read,
         reply::dataList<ViewItemEntity>()},
        {"addMyView", [](ApiService& api, const W&) { return api.addMyView(view(std::nullopt)); },
         "POST", u"chat/views"_s, "", jsonObject(viewBody), Effect::write, reply::messageOrEmpty()},
        {"updateMyView",
         [](ApiService& api, const W& w) { return api.updateMyView(view(w.viewId)); }, "PUT",
         u"chat/views/2"_s, "", jsonObject(viewBody), Effect::write, reply::messageOrEmpty()},
        {"deleteMyView", [](ApiService& api, const W& w) { return api.deleteMyView(w.viewId); },
         "DELETE", u"chat/views/2"_s, "", std::nullopt, Effect::write, reply::messageOrEmpty()},
        {"getProfile", [](ApiService& api, const W& w) { return api.getProfile(w.buyerId); }, "GET",
         u"buyer/90001/profile"_s, "", std::nullopt, Effect::read,
         reply::dataObject<BuyerProfileEntity>(), W::buyer},
        {"updateTag",
         [](ApiService& api, const W& w) {
             // The four ids part ways here: the buyer goes into the path (90001), the rest into
             // the body as tag 2, group_id 1 and agent_id 103.
             return api.updateTag(ProfileParam{w.buyerId, w.tagId, w.groupId, w.agentId});
         },
         "POST", u"buyer/90001/set-tag"_s, "",
         jsonObject(R"({"tag":2,"group_id":1,"agent_id":103})"), Effect::write,
         reply::dataObject<TagResponseEntity>()},
    };
}
