// The AI chat assistant, quick replies with their categories, and auto replies.
#include "feature/data/remote/api_service.h"

#include "core/services/http/multipart_form.h"
#include "feature/data/remote/endpoint_call.h"
#include "feature/domain/entities/auto_reply/auto_reply_list_param.h"
#include "feature/domain/entities/auto_reply/auto_reply_responder_rescuer_param.h"
#include "feature/domain/entities/auto_reply/auto_reply_status_param.h"
#include "feature/domain/entities/auto_reply/multi_auto_reply_deleted_param.h"
#include "feature/domain/entities/chat_assistant/chat_assistants_param.h"
#include "feature/domain/entities/chat_assistant/prompt_ai_param.h"
#include "feature/domain/entities/quick_reply/category_entity.h"
#include "feature/domain/entities/quick_reply/category_list_param.h"
#include "feature/domain/entities/quick_reply/category_param.h"
#include "feature/domain/entities/quick_reply/quick_reply_entity.h"
#include "feature/domain/entities/quick_reply/quick_reply_list_param.h"
#include "feature/domain/entities/quick_reply/quick_reply_param.h"
#include "feature/domain/entities/quick_reply/shortcut_list_param.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

// A plain function that hands back the task from send, not a coroutine itself, as are the other
// endpoint methods. The param object is therefore read while the arguments are built, before send
// runs. Adding co_await or co_return here would turn it into a coroutine, and the param reference
// could then dangle after a suspension if the caller passed a temporary.
QCoro::Task<QJsonObject> ApiService::getChatAssistants(const ChatAssistantsParam& param) {
    // The key list has to stay in step with the names param.toJson() writes.
    return send(
        EndpointCall::get(ApiUrl::urlChatAssistants,
                          queryInOrder(param.toJson(), {u"q"_s, u"page"_s, u"pageSize"_s})));
}

// The path is singular, ai/template/7 for template 7, while the list above reads from the plural
// ai/templates.
QCoro::Task<QJsonObject> ApiService::getDetailChatAssistant(qint64 templateId) {
    return send(EndpointCall::get(ApiUrl::urlDetailChatAssistant(templateId)));
}

// Creating and updating share both the path ai/template and the body builder; the HTTP method
// alone tells them apart.
QCoro::Task<QJsonObject> ApiService::createChatAssistant(const PromptAIParam& param) {
    return send(EndpointCall::post(ApiUrl::urlChatAssistant, param.toJson()));
}

// The path holds no template id, so whatever identifies the template to update has to be in
// param.toJson().
QCoro::Task<QJsonObject> ApiService::updateChatAssistant(const PromptAIParam& param) {
    return send(EndpointCall::put(ApiUrl::urlChatAssistant, param.toJson()));
}

// One POST covers any number of templates: ids 3 and 5 go out as {"ids":[3,5]}. There is no check
// for an empty list here, so it is still handed to send.
QCoro::Task<QJsonObject> ApiService::deleteChatAssistant(const QList<qint64>& templateIds) {
    return send(EndpointCall::post(ApiUrl::urlDeleteChatAssistant,
                                   QJsonObject{{"ids"_L1, record_json::intArray(templateIds)}}));
}

// Marked keepingNoUserWork, like uploadImageChartToText and getVouchers, whereas the POSTs that
// create or change assistants, replies and categories are not. Keep the mark when changing the
// call.
QCoro::Task<QJsonObject> ApiService::sendMessageToAI(const PromptAIParam& param) {
    return send(EndpointCall::post(ApiUrl::urlSendMessageToAI, param.toJson()).keepingNoUserWork());
}

QCoro::Task<QJsonObject> ApiService::uploadImageChartToText(const QString& imagePath) {
    return send(
        EndpointCall::post(ApiUrl::urlChartImageToText, imageForm(imagePath)).keepingNoUserWork());
}

// The category appears twice: its id is a path segment, as in quick-reply/category/4, and
// category_id is also among the query keys.
QCoro::Task<QJsonObject> ApiService::getQuickReplyListByCategory(const QuickReplyListParam& param) {
    return send(EndpointCall::get(
        ApiUrl::urlGetQuickReply(param.categoryId),
        queryInOrder(param.toJson(), {u"category_id"_s, u"search"_s, u"page"_s, u"pageSize"_s})));
}

// Uses the same four keys as getQuickReplyListByCategory, but on a fixed path, so here the
// category can only travel as a query item.
QCoro::Task<QJsonObject> ApiService::getShortcuts(const ShortcutListParam& param) {
    return send(EndpointCall::get(
        ApiUrl::urlShortcuts,
        queryInOrder(param.toJson(), {u"category_id"_s, u"search"_s, u"page"_s, u"pageSize"_s})));
}

QCoro::Task<QJsonObject> ApiService::addQuickReply(const QuickReplyParam& param) {
    return send(EndpointCall::post(ApiUrl::urlAddQuickReply, param.toCreateJson()));
}

// Starts from the same body as addQuickReply, so a field added to toCreateJson() reaches both
// calls unless it is removed here.
QCoro::Task<QJsonObject> ApiService::editQuickReply(const QuickReplyParam& param) {
    // The author stays the one the backend recorded at creation: an edit never names one.
    QJsonObject body = param.toCreateJson();
    // The body is a local copy, so param keeps its value. Removing a key that is not there does
    // nothing.
    body.remove("created_by"_L1);
    // An absent frId becomes 0, which gives quick-reply/update/0; the call is sent either way.
    return send(EndpointCall::put(ApiUrl::urlUpdateQuickReply(param.frId.value_or(0)), body));
}

// Only frId is read from the entity. The path has no action word, quick-reply/7 for id 7, unlike
// the update path, so the DELETE method carries the meaning.
QCoro::Task<QJsonObject> ApiService::deleteQuickReply(const QuickReplyEntity& quickReply) {
    return send(EndpointCall::deleteRequest(ApiUrl::urlDeleteQuickReply(quickReply.frId)));
}

QCoro::Task<QJsonObject> ApiService::getCategoryList(const CategoryListParam& param) {
    return send(
        EndpointCall::get(ApiUrl::urlCategories,
                          queryInOrder(param.toJson(), {u"page"_s, u"pageSize"_s, u"search"_s})));
}

// Posts to the same path that getCategoryList reads with GET.
QCoro::Task<QJsonObject> ApiService::addCategory(const CategoryParam& param) {
    return send(EndpointCall::post(ApiUrl::urlCategories, param.toJSON()));
}

// Shares category_chat/{id} with deleteCategory, so a change to that path affects both.
QCoro::Task<QJsonObject> ApiService::editCategory(const CategoryParam& param) {
    return send(EndpointCall::put(ApiUrl::urlDeleteEditCategory(param.categoryId), param.toJSON()));
}

QCoro::Task<QJsonObject> ApiService::deleteCategory(const CategoryEntity& category) {
    return send(EndpointCall::deleteRequest(ApiUrl::urlDeleteEditCategory(category.categoryId)));
}

// Six keys narrow the list by store, channel, reply type and search text, followed by the paging
// pair.
QCoro::Task<QJsonObject> ApiService::getAutoReplyByTypeReply(const AutoReplyListParam& param) {
    return send(EndpointCall::get(
        ApiUrl::urlAutoReply,
        queryInOrder(param.toJson(), {u"store_id"_s, u"channel_id"_s, u"type_reply"_s, u"search"_s,
                                      u"page"_s, u"pageSize"_s})));
}

QCoro::Task<QJsonObject> ApiService::addAutoReply(const AutoReplyResponderRescuerParam& param) {
    return send(EndpointCall::post(ApiUrl::urlAutoReply, param.toParam()));
}

// The id is optional because addAutoReply takes the same param type before an id exists. An update
// needs one, so its absence yields a refused call with a reason instead of a path.
QCoro::Task<QJsonObject> ApiService::updateAutoReply(const AutoReplyResponderRescuerParam& param) {
    if (!param.id)
        return send(EndpointCall::refused(u"updateAutoReply: the auto reply has no id"_s));
    // Dereferencing param.id is valid only after the check above. The PUT uses the same
    // autoreply/{id} path as deleteAutoReplyById.
    return send(EndpointCall::put(ApiUrl::urlDeleteAutoReplyById(*param.id), param.toParam()));
}

// Status has its own path, autoreply/status/{id}, so it can change without sending the full reply
// that updateAutoReply needs.
QCoro::Task<QJsonObject> ApiService::changeStatusAutoReplyById(const AutoReplyStatusParam& param) {
    return send(EndpointCall::put(ApiUrl::urlChangeStatusAutoReplyById(param.id), param.toParam()));
}

// Takes the status param for its id alone; the rest of it is not sent.
QCoro::Task<QJsonObject> ApiService::deleteAutoReplyById(const AutoReplyStatusParam& param) {
    return send(EndpointCall::deleteRequest(ApiUrl::urlDeleteAutoReplyById(param.id)));
}

// The path autoreply/remove names no id, so what to delete is told by param.toParam() alone.
QCoro::Task<QJsonObject> ApiService::deleteMultiAutoReply(const MultiAutoReplyDeletedParam& param) {
    return send(EndpointCall::deleteRequest(ApiUrl::urlDeleteMultiAutoReply, param.toParam()));
}
