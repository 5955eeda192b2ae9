// Conversations and messages.
#include "feature/data/remote/api_service.h"

#include "feature/data/remote/endpoint_call.h"
#include "feature/domain/entities/ai_assist/ai_chat_setting_param.h"
#include "feature/domain/entities/conversation/conversation_param.h"
#include "feature/domain/entities/message/close_chat_param.h"
#include "feature/domain/entities/message/messages_param.h"
#include "feature/domain/entities/message/read_chat_param.h"
#include "feature/domain/entities/message/reply_message_param.h"
#include "feature/domain/entities/message/unread_message_param.h"

using namespace Qt::Literals::StringLiterals;

// The param object supplies the query itself, without a key list here, so a change to its items or
// their order belongs in toParams().
QCoro::Task<QJsonObject> ApiService::getConversationList(const ConversationParam& param) {
    return send(EndpointCall::get(ApiUrl::urlConversationList, param.toParams()));
}

// The buyer id selects the session in the path; getParams() supplies the query for the messages
// within it.
QCoro::Task<QJsonObject> ApiService::getHistoryConversation(const MessagesParam& param) {
    return send(
        EndpointCall::get(ApiUrl::urlHistoryConversation(param.buyerId), param.getParams()));
}

QCoro::Task<QJsonObject> ApiService::replyMessageToMarketPlace(const ReplyMessageParam& param) {
    return send(
        EndpointCall::post(ApiUrl::urlReplyMessageToMarketPlace(param.buyerId), param.toJson()));
}

// Sends no body: the buyer and message ids in the path identify what to send again, so the text
// cannot be changed this way. Use editMessage for that.
QCoro::Task<QJsonObject> ApiService::resendMessage(qint64 buyerId, qint64 messageId) {
    return send(EndpointCall::post(ApiUrl::urlResendMessage(buyerId, messageId)));
}

// The buyer comes from param, but the message id is a separate argument: buyer 42 and message 7
// give chat/session/42/update/7. The body is built by the same toJson() as a new reply.
QCoro::Task<QJsonObject> ApiService::editMessage(qint64 messageId, const ReplyMessageParam& param) {
    return send(
        EndpointCall::put(ApiUrl::urlEditMessage(param.buyerId, messageId), param.toJson()));
}

// Both ids are qint64, so swapping them still compiles. The buyer comes first, giving
// chat/session/42/7.
QCoro::Task<QJsonObject> ApiService::deleteMessage(qint64 buyerId, qint64 messageId) {
    return send(EndpointCall::deleteRequest(ApiUrl::urlDeleteMessage(buyerId, messageId)));
}

// Takes one buyer and goes out as a GET without a body, as unreadMessage does; readChats below is
// a POST whose body says which chats are meant.
QCoro::Task<QJsonObject> ApiService::readMessage(qint64 buyerId) {
    return send(EndpointCall::get(ApiUrl::urlReadMessage(buyerId)));
}

QCoro::Task<QJsonObject> ApiService::unreadMessage(const UnreadMessageParam& param) {
    return send(EndpointCall::get(ApiUrl::urlUnreadMessage(param.buyerId)));
}

QCoro::Task<QJsonObject> ApiService::readChats(const ReadChatParam& param) {
    return send(EndpointCall::post(ApiUrl::urlReadChats, param.toJson()));
}

// One endpoint serves both directions: isClosed true sends {"is_closed":true}, and false sends the
// opposite. The buyer id goes in the path and is not repeated in the body.
QCoro::Task<QJsonObject> ApiService::changeStatusChat(const CloseChatParam& param) {
    return send(EndpointCall::post(ApiUrl::urlStatusChat(param.buyerId),
                                   QJsonObject{{"is_closed"_L1, param.isClosed}}));
}

// The path is chat/42/sync for buyer 42, without the session segment that the message routes have.
QCoro::Task<QJsonObject> ApiService::syncChatByBuyer(qint64 buyerId) {
    return send(EndpointCall::post(ApiUrl::urlSyncChatByBuyer(buyerId)));
}

// Takes no buyer and sends no body. The state of this sync is asked for separately, through
// monitorSyncChatGlobal.
QCoro::Task<QJsonObject> ApiService::syncChatGlobal() {
    return send(EndpointCall::post(ApiUrl::urlSyncChatGlobal));
}

// Reads the status path below the one syncChatGlobal posts to. The tenant is part of the route as
// its tenant_id query item, so no query is added here.
QCoro::Task<QJsonObject> ApiService::monitorSyncChatGlobal(const QString& tenantId) {
    return send(EndpointCall::get(ApiUrl::urlMonitorSyncChatGlobal(tenantId)));
}

QCoro::Task<QJsonObject> ApiService::getUnreadCount() {
    return send(EndpointCall::get(ApiUrl::urlUnreadCount));
}

QCoro::Task<QJsonObject> ApiService::getSentimentCount() {
    return send(EndpointCall::get(ApiUrl::urlSentimentCount));
}

QCoro::Task<QJsonObject> ApiService::viewChat() {
    return send(EndpointCall::get(ApiUrl::urlViewChat));
}

QCoro::Task<QJsonObject> ApiService::getAIChatAssist(qint64 buyerId) {
    return send(EndpointCall::get(ApiUrl::urlAIChatAssist(buyerId)));
}

// Reads from the same path that updateAIChatSetting writes to with PUT.
QCoro::Task<QJsonObject> ApiService::getAIChatSetting(qint64 buyerId) {
    return send(EndpointCall::get(ApiUrl::urlAIChatSetting(buyerId)));
}

// Only the active flag goes into the body; buyerId is used for the path. A new setting in the
// param type is not sent until it is added to this object.
QCoro::Task<QJsonObject> ApiService::updateAIChatSetting(const AIChatSettingParam& param) {
    return send(EndpointCall::put(ApiUrl::urlAIChatSetting(param.buyerId),
                                  QJsonObject{{"active"_L1, param.active}}));
}

// The path ends in metadata, not in a word for pins, so search for that segment when tracing the
// request.
QCoro::Task<QJsonObject> ApiService::getAttachmentPinned(qint64 buyerId) {
    return send(EndpointCall::get(ApiUrl::urlPinnedAttachment(buyerId)));
}
