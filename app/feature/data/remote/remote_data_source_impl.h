/*
 * Turns typed requests into client calls and reply bodies into entities. An operation such as
 * getOrders calls the endpoint client, then gives the resulting task and a reader to
 * remote_reply::read, which awaits the body and converts it. The reader chosen decides what a thin
 * reply means: an empty list, an empty text, no value or an exception. getVaultData follows the
 * same path through the second client. A failure while the body is fetched or read reaches the
 * caller when it awaits the task.
 */
#pragma once

#include "feature/data/remote/remote_data_source.h"

// A forward declaration is enough because the class holds only a reference; code that calls the
// client needs its full header.
class ApiService;
class VaultApiService;

// The remote data source over the endpoint catalogue and the secret-store client. It keeps
// no state of its own, so any number of operations may be in flight at once.
class RemoteDataSourceImpl : public RemoteDataSource {
public:
    // Binds the two references and sends nothing. The clients are not owned by this object.
    RemoteDataSourceImpl(ApiService& api, VaultApiService& vault);

    // Sign-in and account.
    QCoro::Task<LoginEntity> loginUser(const LoginParam& param) override;
    QCoro::Task<QString> logout() override;
    QCoro::Task<UserEntity> verifyUser() override;
    QCoro::Task<bool> checkMigration() override;
    QCoro::Task<QString> requestForgotPassword(const QString& email) override;
    QCoro::Task<QString> saveFCMToken(const UserSaveFCMTokenParam& param) override;
    QCoro::Task<QString> setPassword(const SetPasswordParam& param) override;

    // Conversations and messages.
    QCoro::Task<ConversationListResponse>
    getConversationList(const ConversationParam& param) override;
    QCoro::Task<MessageListResponse> getHistoryConversation(const MessagesParam& param) override;
    QCoro::Task<MessageEntity> replyMessageToMarketPlace(const ReplyMessageParam& param) override;
    QCoro::Task<QString> resendMessage(qint64 buyerId, qint64 messageId) override;
    QCoro::Task<QString> editMessage(qint64 messageId, const ReplyMessageParam& param) override;
    QCoro::Task<QString> deleteMessage(qint64 buyerId, qint64 messageId) override;
    QCoro::Task<QString> readMessage(qint64 buyerId) override;
    QCoro::Task<QString> unreadMessage(const UnreadMessageParam& param) override;
    QCoro::Task<QString> readChats(const ReadChatParam& param) override;
    QCoro::Task<StatusChatResponseEntity> changeStatusChat(const CloseChatParam& param) override;
    QCoro::Task<QString> syncChatByBuyer(qint64 buyerId) override;
    QCoro::Task<QString> syncChatGlobal() override;
    QCoro::Task<SyncGlobalEntity> monitorSyncChatGlobal(const QString& tenantId) override;
    // The optional keeps an unknown count apart from a count of zero.
    QCoro::Task<std::optional<qint64>> getUnreadCount() override;
    QCoro::Task<std::optional<qint64>> getSentimentCount() override;
    QCoro::Task<ChatViewEntity> viewChat() override;
    QCoro::Task<QList<AIAssistEntity>> getAIChatAssist(qint64 buyerId) override;
    QCoro::Task<AIChatSettingEntity> getAIChatSetting(qint64 buyerId) override;
    QCoro::Task<AIChatSettingEntity> updateAIChatSetting(const AIChatSettingParam& param) override;
    QCoro::Task<AttachmentPinnedEntity> getAttachmentPinned(qint64 buyerId) override;

    // Tags and saved views.
    QCoro::Task<QList<TagEntity>> getTags(const TagsParam& param) override;
    // The text is the backend's message, not the new tag: a caller that keeps a list of tags has
    // to ask getTags again to see the change.
    QCoro::Task<QString> addTag(const CreateTagParam& param) override;
    QCoro::Task<QString> editTag(const CreateTagParam& param) override;
    QCoro::Task<QString> deleteTag(qint64 tagId) override;
    QCoro::Task<QList<ViewItemEntity>> getMyViews(const ViewListParam& param) override;
    QCoro::Task<QString> addMyView(const ViewItemEntity& view) override;
    // May complete with an empty text, so it is the absence of an exception, and not the presence
    // of a message, that tells a caller the change succeeded.
    QCoro::Task<QString> updateMyView(const ViewItemEntity& view) override;
    QCoro::Task<QString> deleteView(qint64 viewId) override;

    // Buyers.
    QCoro::Task<BuyerProfileEntity> getProfile(qint64 buyerId) override;
    // Completes with the record the backend returns under "data", not with a message.
    QCoro::Task<TagResponseEntity> updateTag(const ProfileParam& param) override;

    // Orders, products, vouchers and stickers.
    QCoro::Task<QList<OrderEntity>> getOrders(const OrderParam& param) override;
    // Needs a record to complete: a reply whose "data" is absent or not an object ends in an
    // exception, not in an empty order.
    QCoro::Task<OrderDetailEntity> getOrderDetail(const OrderDetailParam& param) override;
    // ProductData is built from the body's top level, so its fromJson has to step into "data" by
    // itself if it wants that part.
    QCoro::Task<ProductData> getProducts(const ProductParam& param) override;
    QCoro::Task<VoucherResponseEntity> getVouchers(const VoucherParam& param) override;
    // An empty list stands both for a channel without stickers and for a reply whose "data" is
    // null.
    QCoro::Task<QList<StickerEntity>> getStickers(qint64 channelId) override;

    // Stores and channels.
    QCoro::Task<QList<ChannelStoreEntity>>
    getChannelStores(const ChannelStoreParam& param) override;
    QCoro::Task<QList<ChannelEntity>> getChannelByGroup(const ChannelGroupParam& param) override;
    QCoro::Task<QString> changeStatusStore(const ChangeStatusParam& param) override;
    // No value means that the reply's "data" object had no count, which is not the same as zero
    // issues.
    QCoro::Task<std::optional<qint64>> getTotalChannelIssue(qint64 channelId) override;
    // The layout of this reply is known to StoreIssueEntity::fromReply, so a change in it is
    // handled there and not in the shared readers.
    QCoro::Task<StoreIssueEntity> getStoresIssue() override;
    QCoro::Task<QList<IntegrateChannelEntity>> getIntegrate() override;
    QCoro::Task<QList<OmnichannelEntity>> getOmnichannelStores(qint64 channelId) override;
    QCoro::Task<QString>
    connectOmnichannelStore(const ConnectOmnichannelStoresParam& param) override;
    QCoro::Task<QList<StoreTtsIssueEntity>> getTtsStoresIssue(const TtsStoreParam& param) override;
    QCoro::Task<QString> syncTtsStoresIssue(const QList<qint64>& storeIds) override;

    // Marketplace authorisation.
    QCoro::Task<QString> getConnectLazada(const ConnectLazadaParam& param) override;
    // Completes only with a link that passed the browser check: https with a host, or http to this
    // machine. A reply with any other link throws.
    QCoro::Task<QString> getConnectShopee() override;
    QCoro::Task<QString> getConnectTikTok() override;
    QCoro::Task<QString> getConnectTokopedia(const TokopediaParam& param) override;
    QCoro::Task<QString> refreshTokenLazada(qint64 storeId) override;
    QCoro::Task<QString> refreshTokenShopee(qint64 storeId) override;
    QCoro::Task<QString> refreshTokenTokopedia(qint64 storeId) override;
    QCoro::Task<QString> refreshTokenTikTok(qint64 storeId) override;

    // AI chat assistant.
    QCoro::Task<QList<ChatAssistantEntity>>
    getChatAssistants(const ChatAssistantsParam& param) override;
    QCoro::Task<ChatAssistantDetailEntity> getDetailChatAssistant(qint64 templateId) override;
    QCoro::Task<ChatAssistantDetailEntity> createChatAssistant(const PromptAIParam& param) override;
    QCoro::Task<ChatAssistantDetailEntity> updateChatAssistant(const PromptAIParam& param) override;
    QCoro::Task<QString> deleteChatAssistant(const QList<qint64>& templateIds) override;
    QCoro::Task<QList<AIMessageEntity>> sendMessageToAI(const PromptAIParam& param) override;
    QCoro::Task<ChartImageEntity> uploadImageChartToText(const QString& imagePath) override;

    // Quick replies and categories.
    QCoro::Task<QList<QuickReplyEntity>>
    getQuickReplyListByCategory(const QuickReplyListParam& param) override;
    QCoro::Task<QList<ShortcutEntity>> getShortcuts(const ShortcutListParam& param) override;
    QCoro::Task<QuickReplyEntity> addQuickReply(const QuickReplyParam& param) override;
    QCoro::Task<QuickReplyEntity> editQuickReply(const QuickReplyParam& param) override;
    QCoro::Task<QString> deleteQuickReply(const QuickReplyEntity& quickReply) override;
    QCoro::Task<QList<CategoryEntity>> getCategoryList(const CategoryListParam& param) override;
    QCoro::Task<CategoryEntity> addCategory(const CategoryParam& param) override;
    QCoro::Task<CategoryEntity> editCategory(const CategoryParam& param) override;
    QCoro::Task<QString> deleteCategory(const CategoryEntity& category) override;

    // Auto replies.
    QCoro::Task<QList<AutoReplyEntity>>
    getAutoReplyByTypeReply(const AutoReplyListParam& param) override;
    QCoro::Task<QString> addAutoReply(const AutoReplyResponderRescuerParam& param) override;
    QCoro::Task<QString> updateAutoReply(const AutoReplyResponderRescuerParam& param) override;
    QCoro::Task<QString> changeStatusAutoReplyById(const AutoReplyStatusParam& param) override;
    QCoro::Task<QString> deleteAutoReplyById(const AutoReplyStatusParam& param) override;
    QCoro::Task<QString> deleteMultiAutoReplyById(const MultiAutoReplyDeletedParam& param) override;

    // Users, agents and settings.
    QCoro::Task<QList<UserEntity>> getAgents(const AgentParam& param) override;
    QCoro::Task<std::optional<UserEntity>> addAgent(const AgentPopupParam& param) override;
    QCoro::Task<std::optional<UserEntity>> editAgent(const AgentPopupParam& param) override;
    QCoro::Task<QString> deleteAgent(const QList<qint64>& userIds) override;
    QCoro::Task<QString> resendEmailVerificationAgent(const QString& email) override;
    QCoro::Task<QString> changePassword(const ChangePassWordParam& param) override;
    QCoro::Task<QString> updateProfile(const UpdateProfileParam& param) override;
    QCoro::Task<QString> finishOnBoarding() override;
    QCoro::Task<SettingsEntity> getUserSettings() override;
    QCoro::Task<QString> updateUserSettingRingtone(const QString& ringtone) override;

    // Groups.
    QCoro::Task<QList<GroupEntity>> getGroups(const GroupListParam& param) override;
    QCoro::Task<QString> addGroup(const GroupParam& param) override;
    // Takes the same GroupParam as addGroup; the client method it is passed to makes the
    // difference between the two.
    QCoro::Task<QString> updateGroup(const GroupParam& param) override;
    QCoro::Task<QString> deleteGroup(qint64 groupId) override;
    QCoro::Task<QString> deleteMultipleGroup(const QList<qint64>& groupIds) override;
    QCoro::Task<QString> removeAgentFromGroup(const GroupRemoveAgentParam& param) override;

    // Files, versions and features.
    QCoro::Task<QString> uploadImage(const UploadImageParam& param) override;
    // An absent or null "data" gives an empty list, so a caller that looks for a particular
    // version must handle having none.
    QCoro::Task<QList<AppVersionEntity>> getVersionList() override;
    QCoro::Task<FeatureFlagEntity> getFeatureFlag() override;

    // The secret store.
    QCoro::Task<VaultResponse> getVaultData() override;

private:
    // Not owned, and must stay alive while operations are started through this object. A running
    // read keeps the client's task and the reader by value, so it needs nothing from this object
    // itself.
    ApiService& m_api;
    // The secret store is a separate service with its own host and token, hence a client of its
    // own. The type is the abstract class, so another implementation can stand in for the HTTPS
    // one.
    VaultApiService& m_vault;
};
