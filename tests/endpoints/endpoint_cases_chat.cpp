// Conversations and messages.
#include "endpoint_case.h"
#include "feature/data/remote/api_service.h"
#include "feature/domain/entities/ai_assist/ai_assist_entity.h"
#include "feature/domain/entities/ai_assist/ai_chat_setting_entity.h"
#include "feature/domain/entities/ai_assist/ai_chat_setting_param.h"
#include "feature/domain/entities/attachment/attachment_pinned_entity.h"
#include "feature/domain/entities/conversation/conversation_list_response.h"
#include "feature/domain/entities/conversation/conversation_param.h"
#include "feature/domain/entities/message/close_chat_param.h"
#include "feature/domain/entities/message/message_entity.h"
#include "feature/domain/entities/message/message_list_response.h"
#include "feature/domain/entities/message/messages_param.h"
#include "feature/domain/entities/message/read_chat_param.h"
#include "feature/domain/entities/message/reply_message_param.h"
#include "feature/domain/entities/message/status_chat_response_entity.h"
#include "feature/domain/entities/message/unread_message_param.h"
#include "feature/domain/entities/sync/sync_global_entity.h"
#include "feature/domain/entities/view/chat_view_entity.h"

using namespace Qt::Literals::StringLiterals;
using Effect = EndpointCase::Effect;
using W = EndpointWorld;

namespace {

// Used for both sending and editing a message. The two requests share one expected body and differ
// in method and path, so a change here affects both cases.
ReplyMessageParam sellerReply(qint64 buyerId) {
    ReplyMessageParam param;
    // Ends up in the body as buyer_id. The path holds the same buyer: 90001 gives
    // chat/session/90001/reply.
    param.buyerId = buyerId;
    param.content = u"Siap kak, stok masih ada"_s;
    return param;
}

// sellerReply does not set extra_info, and the key is still expected, with a null value.
const char* replyBody =
    R"({"buyer_id":90001,"content":"Siap kak, stok masih ada","extra_info":null})";

} // namespace

// The effect follows what a call does to the backend, not its HTTP method: readMessage and
// unreadMessage are GET requests but marked as writes, which keeps them away from a real backend.
// Reads that depend on a world value name it in needs, a buyer for the conversation calls and a
// tenant for the sync status. The writes name nothing, because they run only against the fake
// world, where everything is known.
QList<EndpointCase> chatCases() {
    return {
        {"getConversationList",
         [](ApiService& api, const W&) { return api.getConversationList(ConversationParam()); },
         "GET", u"chat/session/list"_s,
         "pageSize=25&search=&status=&store_id=&view_id=&tags=&sentiment=&cursor=0&order_id",
         std::nullopt, Effect::read, reply::whole<ConversationListResponse>()},
        {"getHistoryConversation",
         [](ApiService& api, const W& w) {
             // The buyer goes into the path, while 0 and 50 become cursor=0 and pageSize=50. The
             // reply is read as a whole rather than from "data", as for the conversation list.
             return api.getHistoryConversation(MessagesParam{w.buyerId, 0, 50});
         },
         "GET", u"chat/session/90001/message/list"_s, "cursor=0&pageSize=50", std::nullopt,
         Effect::read, reply::whole<MessageListResponse>(), W::buyer},
        {"replyMessageToMarketPlace",
         [](ApiService& api, const W& w) {
             // The buyer is passed only inside the parameter, so both the 90001 in the path and
             // the buyer_id in the body have to be taken from it.
             return api.replyMessageToMarketPlace(sellerReply(w.buyerId));
         },
         "POST", u"chat/session/90001/reply"_s, "", jsonObject(replyBody), Effect::write,
         reply::dataObject<MessageEntity>()},
        {"resendMessage",
         [](ApiService& api, const W& w) { return api.resendMessage(w.buyerId, w.messageId); },
         "POST", u"chat/session/90001/resend/880003"_s, "", std::nullopt, Effect::write,
         reply::requiredMessage()},
        {"editMessage",
         [](ApiService& api, const W& w) {
             // The message id comes first here and the buyer is inside the reply. resendMessage
             // and deleteMessage take the buyer first and the message second; both ids are qint64
             // there, so swapping them would still compile and just produce the wrong path. For
             // this case the path is chat/session/90001/update/880003.
             return api.editMessage(w.messageId, sellerReply(w.buyerId));
         },
         "PUT", u"chat/session/90001/update/880003"_s, "", jsonObject(replyBody), Effect::write,
         reply::messageOrEmpty()},
        {"deleteMessage",
         [](ApiService& api, const W& w) { return api.deleteMessage(w.buyerId, w.messageId); },
         "DELETE", u"chat/session/90001/880003"_s, "", std::nullopt, Effect::write,
         reply::messageOrEmpty()},
        {"readMessage", [](ApiService& api, const W& w) { return api.readMessage(w.buyerId); },
         "GET", u"chat/session/90001/read_message"_s, "", std::nullopt, Effect::write,
         reply::requiredMessage()},
        {"unreadMessage",
         [](ApiService& api, const W& w) {
             // The wrapped buyer id is used for the path alone; the request is a GET with neither
             // query nor body.
             return api.unreadMessage(UnreadMessageParam{w.buyerId});
         },
         "GET", u"chat/session/90001/unread_message"_s, "", std::nullopt, Effect::write,
         reply::requiredMessage()},
        {"readChats",
         [](ApiService& api, const W&) {
             // The two buyers are literals, so the case does not follow the world's buyerId.
             // fromSelection is expected to yield "type":"selected" beside the list of ids, and
             // nothing in this call passes that text.
             return api.readChats(ReadChatParam::fromSelection({90001, 90002}));
         },
         "POST", u"chat/session/read_all"_s, "",
         jsonObject(R"({"buyer_ids":[90001,90002],"type":"selected"})"), Effect::write,
         reply::messageOrEmpty()},
        {"changeStatusChat",
         [](ApiService& api, const W& w) {
             // Only the flag is in the body, as is_closed; the buyer appears in the path. The
             // reply must hold the new status in "data", unlike the read and unread calls, where a
             // message is enough.
             return api.changeStatusChat(CloseChatParam{w.buyerId, true});
         },
         "POST", u"chat/session/90001/status"_s, "", jsonObject(R"({"is_closed":true})"),
         Effect::write, reply::dataObject<StatusChatResponseEntity>()},
        {"syncChatByBuyer",
         [](ApiService& api, const W& w) { return api.syncChatByBuyer(w.buyerId); }, "POST",
         u"chat/90001/sync"_s, "", std::nullopt, Effect::write, reply::requiredMessage()},
        {"syncChatGlobal", [](ApiService& api, const W&) { return api.syncChatGlobal(); }, "POST",
         u"chat/sync/conversation"_s, "", std::nullopt, Effect::write, reply::requiredMessage()},
        {"monitorSyncChatGlobal",
         [](ApiService& api, const W& w) { return api.monitorSyncChatGlobal(w.tenantId); }, "GET",
         u"chat/sync/conversation/status"_s, "tenant_id=tenant-demo-7", std::nullopt, Effect::read,
         reply::dataObject<SyncGlobalEntity>(), W::tenant},
        {"getUnreadCount", [](ApiService& api, const W&) { return api.getUnreadCount(); }, "GET",
         u"chat/metrics/unread-count"_s, "", std::nullopt, Effect::read,
         reply::intInData("total_unread_message"_L1)},
        {"getSentimentCount", [](ApiService& api, const W&) { return api.getSentimentCount(); },
         "GET", u"chat/metrics/sentiment-count"_s, "", std::nullopt, Effect::read,
         reply::intInData("total_negative_sentiment"_L1)},
        {"viewChat", [](ApiService& api, const W&) { return api.viewChat(); }, "GET",
         u"chat/stats"_s, "", std::nullopt, Effect::read, reply::dataObject<ChatViewEntity>()},
        {"getAIChatAssist",
         [](ApiService& api, const W& w) { return api.getAIChatAssist(w.buyerId); }, "GET",
         u"chat/session/90001/ai-chat-assist"_s, "", std::nullopt, Effect::read,
         reply::dataList<AIAssistEntity>(), W::buyer},
        {"getAIChatSetting",
         [](ApiService& api, const W& w) { return api.getAIChatSetting(w.buyerId); }, "GET",
         u"chat/session/90001/ai-chat-setting"_s, "", std::nullopt, Effect::read,
         reply::dataObject<AIChatSettingEntity>(), W::buyer},
        {"updateAIChatSetting",
         [](ApiService& api, const W& w) {
             // The flag comes first and the buyer second, the reverse of CloseChatParam above. The
             // body carries just "active", and the buyer is in the path, which is the same one
             // getAIChatSetting reads with GET.
             return api.updateAIChatSetting(AIChatSettingParam{true, w.buyerId});
         },
         "PUT", u"chat/session/90001/ai-chat-setting"_s, "", jsonObject(R"({"active":true})"),
         Effect::write, reply::dataObject<AIChatSettingEntity>()},
        {"getAttachmentPinned",
         [](ApiService& api, const W& w) { return api.getAttachmentPinned(w.buyerId); }, "GET",
         u"chat/session/90001/metadata"_s, "", std::nullopt, Effect::read,
         reply::dataObject<AttachmentPinnedEntity>(), W::buyer},
    };
}
