// Conversations and messages.
#include "feature/data/remote/api_service.h"
#include "feature/data/remote/remote_data_source_impl.h"
#include "feature/data/remote/remote_reply.h"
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
namespace reply = remote_reply;

namespace {

// Gives no value when the count is absent, instead of 0, so {"data":{"total_unread_message":7}}
// yields 7 while {"data":{}} yields nothing.
std::optional<qint64> unreadCountIn(const QJsonObject& body) {
    return reply::intInData(body, "total_unread_message"_L1);
}

// The key counts negative sentiment, which the method name getSentimentCount leaves out. An absent
// count again gives no value.
std::optional<qint64> sentimentCountIn(const QJsonObject& body) {
    return reply::intInData(body, "total_negative_sentiment"_L1);
}

} // namespace

// Read with whole, not dataList, because the result is a response type of its own and not a bare
// list of conversations. getHistoryConversation does the same for messages.
QCoro::Task<ConversationListResponse>
RemoteDataSourceImpl::getConversationList(const ConversationParam& param) {
    return reply::read(m_api.getConversationList(param), &reply::whole<ConversationListResponse>);
}

QCoro::Task<MessageListResponse>
RemoteDataSourceImpl::getHistoryConversation(const MessagesParam& param) {
    return reply::read(m_api.getHistoryConversation(param), &reply::whole<MessageListResponse>);
}

// The message returned is built from the reply's record, not from what was sent, so take its
// fields from the result.
QCoro::Task<MessageEntity>
RemoteDataSourceImpl::replyMessageToMarketPlace(const ReplyMessageParam& param) {
    return reply::read(m_api.replyMessageToMarketPlace(param), &reply::dataRecord<MessageEntity>);
}

// Keep the argument order the same in the signature and the API call: both ids are qint64, and a
// swap would ask for the wrong message without a compile error.
QCoro::Task<QString> RemoteDataSourceImpl::resendMessage(qint64 buyerId, qint64 messageId) {
    return reply::read(m_api.resendMessage(buyerId, messageId), &reply::requiredMessage);
}

// No buyer id is passed on its own here, unlike resending and deleting.
QCoro::Task<QString> RemoteDataSourceImpl::editMessage(qint64 messageId,
                                                       const ReplyMessageParam& param) {
    return reply::read(m_api.editMessage(messageId, param), &reply::messageOrEmpty);
}

QCoro::Task<QString> RemoteDataSourceImpl::deleteMessage(qint64 buyerId, qint64 messageId) {
    return reply::read(m_api.deleteMessage(buyerId, messageId), &reply::messageOrEmpty);
}

// Reads its text with requiredMessage, as unreadMessage does, while readChats uses messageOrEmpty.
// The readers follow the endpoint, so similar names are no reason to unify them.
QCoro::Task<QString> RemoteDataSourceImpl::readMessage(qint64 buyerId) {
    return reply::read(m_api.readMessage(buyerId), &reply::requiredMessage);
}

QCoro::Task<QString> RemoteDataSourceImpl::unreadMessage(const UnreadMessageParam& param) {
    return reply::read(m_api.unreadMessage(param), &reply::requiredMessage);
}

QCoro::Task<QString> RemoteDataSourceImpl::readChats(const ReadChatParam& param) {
    return reply::read(m_api.readChats(param), &reply::messageOrEmpty);
}

// The reply holds a record under "data", so this uses dataRecord where the neighbouring read
// operations take a message.
QCoro::Task<StatusChatResponseEntity>
RemoteDataSourceImpl::changeStatusChat(const CloseChatParam& param) {
    return reply::read(m_api.changeStatusChat(param), &reply::dataRecord<StatusChatResponseEntity>);
}

QCoro::Task<QString> RemoteDataSourceImpl::syncChatByBuyer(qint64 buyerId) {
    return reply::read(m_api.syncChatByBuyer(buyerId), &reply::requiredMessage);
}

// Yields the reply's text, not progress; monitorSyncChatGlobal is the operation that yields a sync
// record.
QCoro::Task<QString> RemoteDataSourceImpl::syncChatGlobal() {
    return reply::read(m_api.syncChatGlobal(), &reply::requiredMessage);
}

// Makes one request and reads one record. There is no loop or delay here, so the caller sets the
// pace of any polling.
QCoro::Task<SyncGlobalEntity> RemoteDataSourceImpl::monitorSyncChatGlobal(const QString& tenantId) {
    return reply::read(m_api.monitorSyncChatGlobal(tenantId), &reply::dataRecord<SyncGlobalEntity>);
}

// The counts need local readers because each sits under its own key inside "data". These readers
// bind the key, leaving a function that takes just the reply, as reply::read is given here.
QCoro::Task<std::optional<qint64>> RemoteDataSourceImpl::getUnreadCount() {
    return reply::read(m_api.getUnreadCount(), &unreadCountIn);
}

QCoro::Task<std::optional<qint64>> RemoteDataSourceImpl::getSentimentCount() {
    return reply::read(m_api.getSentimentCount(), &sentimentCountIn);
}

QCoro::Task<ChatViewEntity> RemoteDataSourceImpl::viewChat() {
    return reply::read(m_api.viewChat(), &reply::dataRecord<ChatViewEntity>);
}

// The reply is read as a list, so the caller gets a QList even for a single suggestion.
QCoro::Task<QList<AIAssistEntity>> RemoteDataSourceImpl::getAIChatAssist(qint64 buyerId) {
    return reply::read(m_api.getAIChatAssist(buyerId), &reply::dataList<AIAssistEntity>);
}

QCoro::Task<AIChatSettingEntity> RemoteDataSourceImpl::getAIChatSetting(qint64 buyerId) {
    return reply::read(m_api.getAIChatSetting(buyerId), &reply::dataRecord<AIChatSettingEntity>);
}

// Uses the same reader as getAIChatSetting, so a fetched setting and an updated one are parsed
// alike and can be handled by the same code.
QCoro::Task<AIChatSettingEntity>
RemoteDataSourceImpl::updateAIChatSetting(const AIChatSettingParam& param) {
    return reply::read(m_api.updateAIChatSetting(param), &reply::dataRecord<AIChatSettingEntity>);
}

// Gives one record per buyer, not a list; anything plural has to live inside
// AttachmentPinnedEntity.
QCoro::Task<AttachmentPinnedEntity> RemoteDataSourceImpl::getAttachmentPinned(qint64 buyerId) {
    return reply::read(m_api.getAttachmentPinned(buyerId),
                       &reply::dataRecord<AttachmentPinnedEntity>);
}
