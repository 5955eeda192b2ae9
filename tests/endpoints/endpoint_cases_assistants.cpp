// The AI chat assistant, quick replies with their categories, and auto replies.
#include "endpoint_case.h"
#include "feature/data/remote/api_service.h"
#include "feature/domain/entities/auto_reply/auto_reply_entity.h"
#include "feature/domain/entities/auto_reply/auto_reply_list_param.h"
#include "feature/domain/entities/auto_reply/auto_reply_responder_rescuer_param.h"
#include "feature/domain/entities/auto_reply/auto_reply_status_param.h"
#include "feature/domain/entities/auto_reply/multi_auto_reply_deleted_param.h"
#include "feature/domain/entities/chat_assistant/ai_message_entity.h"
#include "feature/domain/entities/chat_assistant/chart_image_entity.h"
#include "feature/domain/entities/chat_assistant/chat_assistant_detail_entity.h"
#include "feature/domain/entities/chat_assistant/chat_assistant_entity.h"
#include "feature/domain/entities/chat_assistant/chat_assistants_param.h"
#include "feature/domain/entities/chat_assistant/prompt_ai_param.h"
#include "feature/domain/entities/quick_reply/category_entity.h"
#include "feature/domain/entities/quick_reply/category_list_param.h"
#include "feature/domain/entities/quick_reply/category_param.h"
#include "feature/domain/entities/quick_reply/quick_reply_entity.h"
#include "feature/domain/entities/quick_reply/quick_reply_list_param.h"
#include "feature/domain/entities/quick_reply/quick_reply_param.h"
#include "feature/domain/entities/quick_reply/shortcut_entity.h"
#include "feature/domain/entities/quick_reply/shortcut_list_param.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using Effect = EndpointCase::Effect;
using W = EndpointWorld;

namespace {

// Used by the create, update and preview cases. An empty id stands for an assistant still to be
// created, and 1 for an existing one. Fields not set here keep their defaults, and assistantBody
// spells out what those must look like on the wire: null for most, false for the two mode flags.
PromptAIParam assistant(std::optional<qint64> id) {
    PromptAIParam param;
    param.id = id;
    param.title = u"Asisten Batik"_s;
    // The same number as the world's storeId, written as a literal because this helper is not
    // given the world. It is expected as "store_ids":[501].
    param.storeIds = QList<qint64>{501};
    param.regularShippingTime = u"16:00"_s;
    return param;
}

// The expected counterpart of assistant(). It takes a QJsonValue so that the create case can pass
// Null: the key "id" must then be present with a null value, not left out.
QJsonObject assistantBody(const QJsonValue& id) {
    QJsonObject body = jsonObject(
        R"({"content":null,"title":"Asisten Batik","store_ids":[501],"mode_auto_reply":false,"mode_assist_only":false,"fallback":null,"schedule_days":null,"schedule_start_time":null,"schedule_end_time":null,"is_24_hours":null,"regular_shipping_time":"16:00","instant_shipping":null,"instant_shipping_time":null,"sameday_shipping":null,"sameday_shipping_time":null,"holiday_shipping":null,"product_recommendation":null,"holiday_shipping_days":null,"custom_instructions":null,"charts":null})");
    // The literal above has no "id", so this adds the key; the remaining keys are the same for
    // create and update.
    body.insert("id"_L1, id);
    return body;
}

// The update case's assistant with one chat message added, since sendMessageToAI sends the whole
// assistant configuration along with the conversation.
PromptAIParam preview() {
    PromptAIParam param = assistant(1);
    // Only the text is set. The id -1, the role "user" and the nulls that previewBody expects for
    // this message come from outside this helper.
    AIMessageEntity question;
    question.content = u"Ada ukuran XL kak?"_s;
    param.content = QList<AIMessageEntity>{question};
    return param;
}

QJsonObject previewBody() {
    QJsonObject body = assistantBody(1);
    // QJsonObject::insert replaces the value of an existing key, so the "content":null from
    // assistantBody becomes an array with one message.
    body.insert(
        "content"_L1,
        QJsonArray{jsonObject(
            R"({"id":-1,"content":"Ada ukuran XL kak?","role":"user","status":null,"created_at":null,"error_message":null})")});
    return body;
}

// Builds the parameter for both adding and editing. The id appears in neither expected body; for
// the edit it goes into the path, where quickReplyId 1 gives quick-reply/update/1.
QuickReplyParam quickReply(std::optional<qint64> id) {
    QuickReplyParam param;
    param.frId = id;
    param.templateName = u"Salam pembuka"_s;
    param.categoryId = 1;
    param.content = u"Halo kak, ada yang bisa kami bantu?"_s;
    param.shortcutCode = u"/SALAM"_s;
    // Set for the edit as well, although its expected body has no created_by. The edit case
    // therefore also checks that the field is dropped on the way out.
    param.createdBy = u"dewi.lestari@toko-contoh.test"_s;
    return param;
}

// Both literals are parsed by jsonObject while assistantCases builds its list, so malformed text
// stops the run before any case starts. The nulls and "share_to":"me" stand for fields that
// quickReply leaves alone.
const char* quickReplyBody =
    R"({"template_name":"Salam pembuka","category_id":1,"content":"Halo kak, ada yang bisa kami bantu?","shortcut_code":"/SALAM","group_id":null,"image":null,"share_to":"me","created_by":"dewi.lestari@toko-contoh.test"})";
// An edit names no author: the backend keeps the one it recorded.
const char* quickReplyEditBody =
    R"({"template_name":"Salam pembuka","category_id":1,"content":"Halo kak, ada yang bisa kami bantu?","shortcut_code":"/SALAM","group_id":null,"image":null,"share_to":"me"})";

// Serves addAutoReply and updateAutoReply with one expected body, because the id is not part of
// it: the update carries it in the path, as autoreply/1.
AutoReplyResponderRescuerParam responder(std::optional<qint64> id) {
    AutoReplyResponderRescuerParam param;
    param.id = id;
    // This and the store below repeat the fake world's channelId and storeId as literals, and
    // responderBody repeats them again.
    param.channelId = 128;
    param.storeId = 501;
    param.maxResponseTime = 5;
    param.content = u"Terima kasih, pesan kakak segera kami balas."_s;
    return param;
}

// The keys type_reply, share_to, frequency_period, image, group_id and agent_id are not set by
// responder(), yet all of them must be sent, the unset ones as null.
const char* responderBody =
    R"({"channel_id":128,"store_id":501,"max_response_time":5,"frequency_period":null,"content":"Terima kasih, pesan kakak segera kami balas.","image":null,"share_to":"me","group_id":null,"type_reply":"responder","agent_id":null})";

} // namespace

// Reads that put a world id in their path name it in needs, so that they can be left out where a
// real backend has none. The writes name nothing, as the fake world has everything. The image
// upload passes 0 for needs just to reach the multipart flag after it, and its empty body is
// ignored for that reason.
QList<EndpointCase> assistantCases() {
    return {
        {"getChatAssistants",
         [](ApiService& api, const W&) {
             // The unset search text is expected as a bare "q" without an equals sign, which
             // differs from an empty "search=". The 1 is the page; the page size of 25 is not
             // passed here.
             return api.getChatAssistants(ChatAssistantsParam{std::nullopt, 1});
         },
         "GET", u"ai/templates"_s, "q&page=1&pageSize=25", std::nullopt, Effect::read,
         reply::dataList<ChatAssistantEntity>()},
        {"getDetailChatAssistant",
         [](ApiService& api, const W& w) { return api.getDetailChatAssistant(w.assistantId); },
         "GET", u"ai/template/1"_s, "", std::nullopt, Effect::read,
         reply::dataObject<ChatAssistantDetailEntity>(), W::assistant},
        {"createChatAssistant",
         [](ApiService& api, const W&) { return api.createChatAssistant(assistant(std::nullopt)); },
         "POST", u"ai/template"_s, "", assistantBody(QJsonValue::Null), Effect::write,
         reply::dataObject<ChatAssistantDetailEntity>()},
        {"updateChatAssistant",
         [](ApiService& api, const W&) { return api.updateChatAssistant(assistant(1)); }, "PUT",
         u"ai/template"_s, "", assistantBody(1), Effect::write,
         reply::dataObject<ChatAssistantDetailEntity>()},
        {"deleteChatAssistant",
         [](ApiService& api, const W&) { return api.deleteChatAssistant({3}); }, "POST",
         u"ai/template/bulk-remove"_s, "", jsonObject(R"({"ids":[3]})"), Effect::write,
         reply::messageOrEmpty()},
        {"sendMessageToAI",
         [](ApiService& api, const W&) { return api.sendMessageToAI(preview()); }, "POST",
         u"ai/preview/send-message"_s, "", previewBody(), Effect::write,
         reply::listInData<AIMessageEntity>("messages"_L1)},
        {"uploadImageChartToText",
         [](ApiService& api, const W& w) { return api.uploadImageChartToText(w.imagePath); },
         "POST", u"ai/chart/image-to-text"_s, "", std::nullopt, Effect::read,
         reply::dataObject<ChartImageEntity>(), 0, true},
        {"getQuickReplyListByCategory",
         [](ApiService& api, const W& w) {
             // The category id is sent twice, in the path and as category_id in the query. The
             // empty braces give the blank "search=".
             return api.getQuickReplyListByCategory(QuickReplyListParam{w.categoryId, {}, 1});
         },
         "GET", u"quick-reply/category/1"_s, "category_id=1&search=&page=1&pageSize=25",
         std::nullopt, Effect::read, reply::dataList<QuickReplyEntity>(), W::category},
        {"getShortcuts",
         [](ApiService& api, const W&) {
             // Category 0 is sent as category_id=0 rather than left out. Page 1 and page size 50
             // are not passed here.
             return api.getShortcuts(ShortcutListParam{0, u"sal"_s});
         },
         "GET", u"quick-reply/shortcut-code"_s, "category_id=0&search=sal&page=1&pageSize=50",
         std::nullopt, Effect::read, reply::dataList<ShortcutEntity>()},
        {"addQuickReply",
         [](ApiService& api, const W&) { return api.addQuickReply(quickReply(std::nullopt)); },
         "POST", u"quick-reply/create"_s, "", jsonObject(quickReplyBody), Effect::write,
         reply::dataObject<QuickReplyEntity>()},
        {"editQuickReply",
         [](ApiService& api, const W& w) { return api.editQuickReply(quickReply(w.quickReplyId)); },
         "PUT", u"quick-reply/update/1"_s, "", jsonObject(quickReplyEditBody), Effect::write,
         reply::dataObject<QuickReplyEntity>()},
        {"deleteQuickReply",
         [](ApiService& api, const W& w) {
             // Only the id is filled in, which is enough: the request has no body and the path
             // quick-reply/1 is all that identifies the reply.
             QuickReplyEntity entity;
             entity.frId = w.quickReplyId;
             return api.deleteQuickReply(entity);
         },
         "DELETE", u"quick-reply/1"_s, "", std::nullopt, Effect::write, reply::lenientMessage()},
        {"getCategoryList",
         [](ApiService& api, const W&) { return api.getCategoryList(CategoryListParam()); }, "GET",
         u"category_chat"_s, "page=1&pageSize=100&search=", std::nullopt, Effect::read,
         reply::dataList<CategoryEntity>()},
        {"addCategory",
         [](ApiService& api, const W&) {
             // The 0 is a placeholder for a category that does not exist yet. It is sent nowhere:
             // the path ends at category_chat and the body holds the name alone.
             return api.addCategory(CategoryParam{0, u"Garansi Produk"_s});
         },
         "POST", u"category_chat"_s, "", jsonObject(R"({"category_name":"Garansi Produk"})"),
         Effect::write, reply::dataObject<CategoryEntity>()},
        {"editCategory",
         [](ApiService& api, const W& w) {
             // Sends the same body as addCategory; the method and the id in the path make it an
             // edit.
             return api.editCategory(CategoryParam{w.categoryId, u"Garansi Produk"_s});
         },
         "PUT", u"category_chat/1"_s, "", jsonObject(R"({"category_name":"Garansi Produk"})"),
         Effect::write, reply::dataObject<CategoryEntity>()},
        // Only a category without templates can go: the case makes one first.
        {"deleteCategory",
         [](ApiService& api, const W& w) {
             // By now categoryId is the one that prepare stored, not the 1 from fakeWorld. The
             // expected path ends in 7, so the case depends on the fake backend giving the new
             // category that id; changing how it seeds or numbers categories can break this.
             return api.deleteCategory(CategoryEntity{w.categoryId, u"Garansi Produk"_s, true});
         },
         "DELETE", u"category_chat/7"_s, "", std::nullopt, Effect::write, reply::lenientMessage(),
         0, false,
         [](ApiService& api, W& w) {
             // prepare is a plain function, not a coroutine, so it waits for the reply here and
             // has the new id before the call under test is made.
             const QJsonObject made =
                 awaitTask(api.addCategory(CategoryParam{0, u"Garansi Produk"_s}));
             // Writes through the non-const world reference, which is how the id reaches the call
             // above. If "data" is missing, toObject() yields an empty object and the id is
             // whatever fromJson makes of that.
             w.categoryId = CategoryEntity::fromJson(made.value("data"_L1).toObject()).categoryId;
         }},
        {"getAutoReplyByTypeReply",
         [](ApiService& api, const W&) {
             // The default parameter sends store_id, channel_id and search as empty values, but
             // type_reply as "responder".
             return api.getAutoReplyByTypeReply(AutoReplyListParam());
         },
         "GET", u"autoreply"_s,
         "store_id=&channel_id=&type_reply=responder&search=&page=1&pageSize=25", std::nullopt,
         Effect::read, reply::dataList<AutoReplyEntity>()},
        {"addAutoReply",
         [](ApiService& api, const W&) { return api.addAutoReply(responder(std::nullopt)); },
         "POST", u"autoreply"_s, "", jsonObject(responderBody), Effect::write,
         reply::requiredMessage()},
        {"updateAutoReply",
         [](ApiService& api, const W& w) { return api.updateAutoReply(responder(w.autoReplyId)); },
         "PUT", u"autoreply/1"_s, "", jsonObject(responderBody), Effect::write,
         reply::requiredMessage()},
        {"changeStatusAutoReplyById",
         [](ApiService& api, const W& w) {
             // The id goes into the path and only the flag into the body.
             return api.changeStatusAutoReplyById(AutoReplyStatusParam{w.autoReplyId, false});
         },
         "PUT", u"autoreply/status/1"_s, "", jsonObject(R"({"is_active":false})"), Effect::write,
         reply::lenientMessage()},
        {"deleteAutoReplyById",
         [](ApiService& api, const W& w) {
             // Shares the parameter type of the status change. The status is left empty, and no
             // body is expected.
             return api.deleteAutoReplyById(AutoReplyStatusParam{w.autoReplyId, std::nullopt});
         },
         "DELETE", u"autoreply/1"_s, "", std::nullopt, Effect::write, reply::lenientMessage()},
        {"deleteMultiAutoReply",
         [](ApiService& api, const W&) {
             // The outer braces build the parameter and the inner ones its list of ids, expected
             // as "ids":[2,3].
             return api.deleteMultiAutoReply(MultiAutoReplyDeletedParam{{2, 3}});
         },
         "DELETE", u"autoreply/remove"_s, "", jsonObject(R"({"ids":[2,3]})"), Effect::write,
         reply::lenientMessage()},
    };
}
