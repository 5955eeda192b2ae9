/*
 * Asynchronous interface between the chat features and their data, both the backend's and what
 * this machine keeps. Conversations, history, tags and views are read as entities or response
 * types, and many of the changing calls answer with a text. Failed messages and the rows that
 * confirmed replies form a local part of their own, with separate calls to read, save, replace and
 * delete.
 */
#pragma once

#include "feature/domain/entities/message/claimed_copy_entity.h"
#include "feature/domain/entities/message/failed_box_read.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

// These are only declared, so a file that builds a parameter or awaits one of these entities must
// include the definition itself; the two types included above come complete.
struct AIAssistEntity;
struct AIChatSettingEntity;
struct AIChatSettingParam;
struct AttachmentPinnedEntity;
struct ChatViewEntity;
struct CloseChatParam;
struct ConversationListResponse;
struct ConversationParam;
struct CreateTagParam;
struct MessageEntity;
struct MessageListResponse;
struct MessagesParam;
struct ReadChatParam;
struct ReplyMessageParam;
struct StatusChatResponseEntity;
struct SyncGlobalEntity;
struct TagEntity;
struct TagsParam;
struct UnreadMessageParam;
struct ViewItemEntity;
struct ViewListParam;

// Conversations, messages, tags and saved views; failed messages stay on this machine.
class ChatRepository {
public:
    // Virtual, so an implementation can be destroyed through a pointer to this interface.
    virtual ~ChatRepository() = default;

    virtual QCoro::Task<QString> addMyView(const ViewItemEntity& view) = 0;
    virtual QCoro::Task<QString> addTag(const CreateTagParam& param) = 0;
    virtual QCoro::Task<StatusChatResponseEntity> changeStatusChat(const CloseChatParam& param) = 0;
    // The failed messages live on this machine only.
    virtual QCoro::Task<bool> deleteFailedMessage(const MessageEntity& message) = 0;
    // A reply sent again takes the stored failed message's place in one step.
    virtual QCoro::Task<bool> replaceFailedMessage(const MessageEntity& old,
                                                   const MessageEntity& next) = 0;
    // The server rows that confirmed a user's replies (none: nobody's in particular), kept
    // with the failed messages.
    virtual QCoro::Task<QList<ClaimedCopyEntity>>
    getClaimedCopies(std::optional<qint64> userId) = 0;
    // Gives no result, so a failure can reach the caller only as an exception; ReplyLedger's
    // detached tasks catch and log what their save throws.
    virtual QCoro::Task<> saveClaimedCopies(const QList<ClaimedCopyEntity>& copies,
                                            std::optional<qint64> userId) = 0;
    // Needs the buyer's id besides the message's, unlike editMessage, which takes the message id
    // and a parameter.
    virtual QCoro::Task<QString> deleteMessage(qint64 buyerId, qint64 messageId) = 0;
    virtual QCoro::Task<QString> deleteTag(qint64 tagId) = 0;
    virtual QCoro::Task<QString> deleteView(qint64 viewId) = 0;
    virtual QCoro::Task<QString> editMessage(qint64 messageId, const ReplyMessageParam& param) = 0;
    // Shares its parameter type with addTag.
    virtual QCoro::Task<QString> editTag(const CreateTagParam& param) = 0;
    virtual QCoro::Task<QList<AIAssistEntity>> getAIChatAssist(qint64 buyerId) = 0;
    virtual QCoro::Task<AIChatSettingEntity> getAIChatSetting(qint64 buyerId) = 0;
    virtual QCoro::Task<AttachmentPinnedEntity> getAttachmentPinned(qint64 buyerId) = 0;
    virtual QCoro::Task<ConversationListResponse>
    getConversationList(const ConversationParam& param) = 0;
    // The signed-in user's failed-message box, saying whether every record could be read.
    virtual QCoro::Task<FailedBoxRead> getFailedMessages() = 0;
    virtual QCoro::Task<MessageListResponse> getHistoryConversation(const MessagesParam& param) = 0;
    virtual QCoro::Task<QList<ViewItemEntity>> getMyViews(const ViewListParam& param) = 0;
    // An empty optional is a different answer from a count of 0, so check it before using the
    // number.
    virtual QCoro::Task<std::optional<qint64>> getSentimentCount() = 0;
    virtual QCoro::Task<QList<TagEntity>> getTagList(const TagsParam& param) = 0;
    // Optional as well: no value must not be shown as 0 without a decision by the caller.
    virtual QCoro::Task<std::optional<qint64>> getUnreadCount() = 0;
    // For the signed-in user's tenant (none: the empty tenant).
    virtual QCoro::Task<SyncGlobalEntity> monitorSyncChatGlobal() = 0;
    virtual QCoro::Task<QString> readChats(const ReadChatParam& param) = 0;
    virtual QCoro::Task<QString> readMessage(qint64 buyerId) = 0;
    virtual QCoro::Task<MessageEntity>
    replyMessageToMarketPlace(const ReplyMessageParam& param) = 0;
    virtual QCoro::Task<QString> resendMessage(qint64 buyerId, qint64 messageId) = 0;
    // Like saveClaimedCopies it has no result to check, while deleting and replacing a failed
    // message answer with a bool.
    virtual QCoro::Task<> saveFailedMessage(const MessageEntity& message) = 0;
    // Limited to one buyer, whereas syncChatGlobal takes no argument.
    virtual QCoro::Task<QString> syncChatByBuyer(qint64 buyerId) = 0;
    virtual QCoro::Task<QString> syncChatGlobal() = 0;
    virtual QCoro::Task<QString> unreadMessage(const UnreadMessageParam& param) = 0;
    virtual QCoro::Task<AIChatSettingEntity>
    updateAIChatSetting(const AIChatSettingParam& param) = 0;
    virtual QCoro::Task<QString> updateView(const ViewItemEntity& view) = 0;
    virtual QCoro::Task<ChatViewEntity> viewChat() = 0;
};
