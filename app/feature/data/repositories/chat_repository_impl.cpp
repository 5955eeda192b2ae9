/*
 * Routes chat work to one of two data sources. Failed messages and claimed copies go to the local
 * one; conversations, messages, tags, views, AI settings and sync go to the remote one. No method
 * awaits: each returns the data source's task, so calls aren't queued, retried or combined here. A
 * caller that wants a failed send kept must therefore call saveFailedMessage itself.
 * monitorSyncChatGlobal is the one method that also reads the account, to supply the tenant id.
 */
#include "feature/data/repositories/chat_repository_impl.h"

#include "feature/data/local/local_data_source.h"
#include "feature/data/remote/remote_data_source.h"
#include "feature/domain/account/account_helper.h"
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
#include "feature/domain/entities/tag/create_tag_param.h"
#include "feature/domain/entities/tag/tag_entity.h"
#include "feature/domain/entities/tag/tags_param.h"
#include "feature/domain/entities/user/user_entity.h"
#include "feature/domain/entities/view/chat_view_entity.h"
#include "feature/domain/entities/view/view_item_entity.h"
#include "feature/domain/entities/view/view_list_param.h"

// The three references are borrowed; binding them makes no call, so nothing is read until a method
// runs.
ChatRepositoryImpl::ChatRepositoryImpl(RemoteDataSource& remote, LocalDataSource& local,
                                       AccountHelper& account)
    : m_remote(remote)
    , m_local(local)
    , m_account(account) {}

QCoro::Task<QString> ChatRepositoryImpl::addMyView(const ViewItemEntity& view) {
    return m_remote.addMyView(view);
}

QCoro::Task<QString> ChatRepositoryImpl::addTag(const CreateTagParam& param) {
    return m_remote.addTag(param);
}

QCoro::Task<StatusChatResponseEntity>
ChatRepositoryImpl::changeStatusChat(const CloseChatParam& param) {
    return m_remote.changeStatusChat(param);
}

// Goes to the local data source only; deleteMessage is the remote delete, and it takes ids instead
// of an entity.
QCoro::Task<bool> ChatRepositoryImpl::deleteFailedMessage(const MessageEntity& message) {
    return m_local.deleteFailedMessage(message);
}

// Both messages go over in one local call, so the swap isn't a separate delete and save made from
// here. The bool is the local data source's own answer.
QCoro::Task<bool> ChatRepositoryImpl::replaceFailedMessage(const MessageEntity& old,
                                                           const MessageEntity& next) {
    return m_local.replaceFailedMessage(old, next);
}

// An absent userId is passed on as absent, not turned into 0 or the current user, even though the
// account is at hand.
QCoro::Task<QList<ClaimedCopyEntity>>
ChatRepositoryImpl::getClaimedCopies(std::optional<qint64> userId) {
    return m_local.getClaimedCopies(userId);
}

// An empty list is handed over like any other, and nothing is merged with earlier copies at this
// level.
QCoro::Task<> ChatRepositoryImpl::saveClaimedCopies(const QList<ClaimedCopyEntity>& copies,
                                                    std::optional<qint64> userId) {
    return m_local.saveClaimedCopies(copies, userId);
}

// Needs both ids, the buyer's first; both are qint64, so the compiler accepts them swapped.
QCoro::Task<QString> ChatRepositoryImpl::deleteMessage(qint64 buyerId, qint64 messageId) {
    return m_remote.deleteMessage(buyerId, messageId);
}

QCoro::Task<QString> ChatRepositoryImpl::deleteTag(qint64 tagId) {
    return m_remote.deleteTag(tagId);
}

QCoro::Task<QString> ChatRepositoryImpl::deleteView(qint64 viewId) {
    return m_remote.deleteView(viewId);
}

// The message id travels beside param, which has the same type that replyMessageToMarketPlace
// takes.
QCoro::Task<QString> ChatRepositoryImpl::editMessage(qint64 messageId,
                                                     const ReplyMessageParam& param) {
    return m_remote.editMessage(messageId, param);
}

// Shares CreateTagParam with addTag, so the remote method called is what makes this an edit.
QCoro::Task<QString> ChatRepositoryImpl::editTag(const CreateTagParam& param) {
    return m_remote.editTag(param);
}

QCoro::Task<QList<AIAssistEntity>> ChatRepositoryImpl::getAIChatAssist(qint64 buyerId) {
    return m_remote.getAIChatAssist(buyerId);
}

QCoro::Task<AIChatSettingEntity> ChatRepositoryImpl::getAIChatSetting(qint64 buyerId) {
    return m_remote.getAIChatSetting(buyerId);
}

QCoro::Task<AttachmentPinnedEntity> ChatRepositoryImpl::getAttachmentPinned(qint64 buyerId) {
    return m_remote.getAttachmentPinned(buyerId);
}

QCoro::Task<ConversationListResponse>
ChatRepositoryImpl::getConversationList(const ConversationParam& param) {
    return m_remote.getConversationList(param);
}

// Comes from the local data source, so this read makes no remote call. The FailedBoxRead is
// returned whole, for the caller to interpret.
QCoro::Task<FailedBoxRead> ChatRepositoryImpl::getFailedMessages() {
    return m_local.readFailedMessages();
}

QCoro::Task<MessageListResponse>
ChatRepositoryImpl::getHistoryConversation(const MessagesParam& param) {
    return m_remote.getHistoryConversation(param);
}

QCoro::Task<QList<ViewItemEntity>> ChatRepositoryImpl::getMyViews(const ViewListParam& param) {
    return m_remote.getMyViews(param);
}

// The optional is kept, so a caller can tell a missing count from 0, unlike
// ChannelRepositoryImpl::getTotalChannelIssue, which merges the two.
QCoro::Task<std::optional<qint64>> ChatRepositoryImpl::getSentimentCount() {
    return m_remote.getSentimentCount();
}

QCoro::Task<QList<TagEntity>> ChatRepositoryImpl::getTagList(const TagsParam& param) {
    return m_remote.getTags(param);
}

QCoro::Task<std::optional<qint64>> ChatRepositoryImpl::getUnreadCount() {
    return m_remote.getUnreadCount();
}

// Takes no argument because the tenant is read from the account at the moment of the call; a later
// change of user doesn't alter a call already made.
QCoro::Task<SyncGlobalEntity> ChatRepositoryImpl::monitorSyncChatGlobal() {
    const std::optional<UserEntity>& user = m_account.user();
    // Both gaps end the same way: no user, or a user without a tenantId, gives an empty string. A
    // user whose tenantId is t1 gives t1.
    const QString tenantId = user ? user->tenantId.value_or(QString()) : QString();
    return m_remote.monitorSyncChatGlobal(tenantId);
}

QCoro::Task<QString> ChatRepositoryImpl::readChats(const ReadChatParam& param) {
    return m_remote.readChats(param);
}

// Takes a buyer's id, not a message's, despite the name.
QCoro::Task<QString> ChatRepositoryImpl::readMessage(qint64 buyerId) {
    return m_remote.readMessage(buyerId);
}

QCoro::Task<MessageEntity>
ChatRepositoryImpl::replyMessageToMarketPlace(const ReplyMessageParam& param) {
    return m_remote.replyMessageToMarketPlace(param);
}

// Works on a message known by its ids; a failed message held locally isn't read or removed here.
QCoro::Task<QString> ChatRepositoryImpl::resendMessage(qint64 buyerId, qint64 messageId) {
    return m_remote.resendMessage(buyerId, messageId);
}

// Stores through the local data source only; nothing here tries to send the message again.
QCoro::Task<> ChatRepositoryImpl::saveFailedMessage(const MessageEntity& message) {
    return m_local.saveFailedMessage(message);
}

QCoro::Task<QString> ChatRepositoryImpl::syncChatByBuyer(qint64 buyerId) {
    return m_remote.syncChatByBuyer(buyerId);
}

// Doesn't call monitorSyncChatGlobal; a caller who wants both has to make both calls.
QCoro::Task<QString> ChatRepositoryImpl::syncChatGlobal() {
    return m_remote.syncChatGlobal();
}

QCoro::Task<QString> ChatRepositoryImpl::unreadMessage(const UnreadMessageParam& param) {
    return m_remote.unreadMessage(param);
}

QCoro::Task<AIChatSettingEntity>
ChatRepositoryImpl::updateAIChatSetting(const AIChatSettingParam& param) {
    return m_remote.updateAIChatSetting(param);
}

// addMyView takes the same entity type, so the remote call, updateMyView, is what makes this a
// change to a view.
QCoro::Task<QString> ChatRepositoryImpl::updateView(const ViewItemEntity& view) {
    return m_remote.updateMyView(view);
}

QCoro::Task<ChatViewEntity> ChatRepositoryImpl::viewChat() {
    return m_remote.viewChat();
}
