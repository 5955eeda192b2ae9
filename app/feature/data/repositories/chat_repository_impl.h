/*
 * Declares the chat repository, which sits over a remote data source, a local one and the account.
 * Callers see one interface that doesn't say which side answers: failed messages and claimed
 * copies are local, the rest remote. Every method returns a task, so even a local read has to be
 * awaited.
 */
#pragma once

#include "feature/domain/repositories/chat_repository.h"

/* Forward declarations suffice for three references and keep the data source headers from being
   pulled in by this one. */
class RemoteDataSource;
class LocalDataSource;
class AccountHelper;

class ChatRepositoryImpl : public ChatRepository {
public:
    ChatRepositoryImpl(RemoteDataSource& remote, LocalDataSource& local, AccountHelper& account);

    QCoro::Task<QString> addMyView(const ViewItemEntity& view) override;
    QCoro::Task<QString> addTag(const CreateTagParam& param) override;
    QCoro::Task<StatusChatResponseEntity> changeStatusChat(const CloseChatParam& param) override;
    QCoro::Task<bool> deleteFailedMessage(const MessageEntity& message) override;
    /* The first argument is the message to replace and the second its replacement; both have the
       same type, so the compiler won't catch a swap. */
    QCoro::Task<bool> replaceFailedMessage(const MessageEntity& old,
                                           const MessageEntity& next) override;
    QCoro::Task<QList<ClaimedCopyEntity>> getClaimedCopies(std::optional<qint64> userId) override;
    QCoro::Task<> saveClaimedCopies(const QList<ClaimedCopyEntity>& copies,
                                    std::optional<qint64> userId) override;
    QCoro::Task<QString> deleteMessage(qint64 buyerId, qint64 messageId) override;
    QCoro::Task<QString> deleteTag(qint64 tagId) override;
    QCoro::Task<QString> deleteView(qint64 viewId) override;
    QCoro::Task<QString> editMessage(qint64 messageId, const ReplyMessageParam& param) override;
    QCoro::Task<QString> editTag(const CreateTagParam& param) override;
    QCoro::Task<QList<AIAssistEntity>> getAIChatAssist(qint64 buyerId) override;
    QCoro::Task<AIChatSettingEntity> getAIChatSetting(qint64 buyerId) override;
    QCoro::Task<AttachmentPinnedEntity> getAttachmentPinned(qint64 buyerId) override;
    QCoro::Task<ConversationListResponse>
    getConversationList(const ConversationParam& param) override;
    /* Local, like the other failed-message methods, and returned as a FailedBoxRead rather than a
       bare list. */
    QCoro::Task<FailedBoxRead> getFailedMessages() override;
    QCoro::Task<MessageListResponse> getHistoryConversation(const MessagesParam& param) override;
    QCoro::Task<QList<ViewItemEntity>> getMyViews(const ViewListParam& param) override;
    QCoro::Task<std::optional<qint64>> getSentimentCount() override;
    QCoro::Task<QList<TagEntity>> getTagList(const TagsParam& param) override;
    QCoro::Task<std::optional<qint64>> getUnreadCount() override;
    /* The tenant id isn't a parameter; it's looked up through m_account, and an empty one is sent
       when there is none. */
    QCoro::Task<SyncGlobalEntity> monitorSyncChatGlobal() override;
    QCoro::Task<QString> readChats(const ReadChatParam& param) override;
    QCoro::Task<QString> readMessage(qint64 buyerId) override;
    QCoro::Task<MessageEntity> replyMessageToMarketPlace(const ReplyMessageParam& param) override;
    QCoro::Task<QString> resendMessage(qint64 buyerId, qint64 messageId) override;
    QCoro::Task<> saveFailedMessage(const MessageEntity& message) override;
    QCoro::Task<QString> syncChatByBuyer(qint64 buyerId) override;
    QCoro::Task<QString> syncChatGlobal() override;
    QCoro::Task<QString> unreadMessage(const UnreadMessageParam& param) override;
    QCoro::Task<AIChatSettingEntity> updateAIChatSetting(const AIChatSettingParam& param) override;
    QCoro::Task<QString> updateView(const ViewItemEntity& view) override;
    QCoro::Task<ChatViewEntity> viewChat() override;

private:
    RemoteDataSource& m_remote;
    LocalDataSource& m_local;
    /* Read only by monitorSyncChatGlobal. Like both data sources, it isn't owned and must outlive
       the repository. */
    AccountHelper& m_account;
};
