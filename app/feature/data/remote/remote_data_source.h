/*
 * Declares the asynchronous boundary between the app and its backend: parameter structs and ids go
 * in, and entities, counts, flags or reply text come out. Each operation returns a QCoro::Task, so
 * the caller awaits it to get the result or the exception. RemoteDataSourceImpl defines operations
 * of the same names by pairing an API call with a function that reads the reply. The interface
 * holds no state and sets no order of calls. Where a write answers with text alone, a caller that
 * needs the new state must fetch it with a read operation.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

// Forward declarations are enough here because the types appear just as references and inside
// return types. Code that builds a parameter or awaits a result needs the full definition, so it
// must include the entity's own header.
struct AgentParam;
struct AgentPopupParam;
struct AIAssistEntity;
struct AIChatSettingEntity;
struct AIChatSettingParam;
struct AIMessageEntity;
struct AppVersionEntity;
struct AttachmentPinnedEntity;
struct AutoReplyEntity;
struct AutoReplyListParam;
struct AutoReplyResponderRescuerParam;
struct AutoReplyStatusParam;
struct BuyerProfileEntity;
struct CategoryEntity;
struct CategoryListParam;
struct CategoryParam;
struct ChangePassWordParam;
struct ChangeStatusParam;
struct ChannelEntity;
struct ChannelGroupParam;
struct ChannelStoreEntity;
struct ChannelStoreParam;
struct ChartImageEntity;
struct ChatAssistantDetailEntity;
struct ChatAssistantEntity;
struct ChatAssistantsParam;
struct ChatViewEntity;
struct CloseChatParam;
struct ConnectLazadaParam;
struct ConnectOmnichannelStoresParam;
struct ConversationListResponse;
struct ConversationParam;
struct CreateTagParam;
struct FeatureFlagEntity;
struct GroupEntity;
struct GroupListParam;
struct GroupParam;
struct GroupRemoveAgentParam;
struct IntegrateChannelEntity;
struct LoginEntity;
struct LoginParam;
struct MessageEntity;
struct MessageListResponse;
struct MessagesParam;
struct MultiAutoReplyDeletedParam;
struct OmnichannelEntity;
struct OrderDetailEntity;
struct OrderDetailParam;
struct OrderEntity;
struct OrderParam;
struct ProductData;
struct ProductParam;
struct ProfileParam;
struct PromptAIParam;
struct QuickReplyEntity;
struct QuickReplyListParam;
struct QuickReplyParam;
struct ReadChatParam;
struct ReplyMessageParam;
struct SetPasswordParam;
struct SettingsEntity;
struct ShortcutEntity;
struct ShortcutListParam;
struct StatusChatResponseEntity;
struct StickerEntity;
struct StoreIssueEntity;
struct StoreTtsIssueEntity;
struct SyncGlobalEntity;
struct TagEntity;
struct TagResponseEntity;
struct TagsParam;
struct TokopediaParam;
struct TtsStoreParam;
struct UnreadMessageParam;
struct UpdateProfileParam;
struct UploadImageParam;
struct UserEntity;
struct UserSaveFCMTokenParam;
struct VaultResponse;
struct ViewItemEntity;
struct ViewListParam;
struct VoucherParam;
struct VoucherResponseEntity;

// Where backend replies become records: one operation per endpoint, with the endpoint's
// arguments, answering with the records the reply holds. Nothing above it sees JSON.
//
// Failures: the endpoint's own (ServerException, ArgumentError, JsonTypeError) pass on
// unchanged. A 200 reply that lacks a part the operation needs, or holds it as another kind,
// is a JsonTypeError naming the part; no partial result is returned.
class RemoteDataSource {
public:
    // Virtual so that an implementation can be destroyed through a pointer to this interface. The
    // operations below are pure virtual: adding one leaves an implementing class abstract until it
    // overrides it, test doubles included.
    virtual ~RemoteDataSource() = default;

    // Sign-in and account.
    virtual QCoro::Task<LoginEntity> loginUser(const LoginParam& param) = 0;
    // Answers with the reply's text and nothing else; clearing whatever the app keeps about the
    // session is not part of this contract.
    virtual QCoro::Task<QString> logout() = 0;
    // The implementation calls the API's verifyProfile, so look for that name when tracing the
    // request.
    virtual QCoro::Task<UserEntity> verifyUser() = 0;
    // False when the backend does not say.
    virtual QCoro::Task<bool> checkMigration() = 0;
    // Takes the bare address as text; the signature promises no check of its form.
    virtual QCoro::Task<QString> requestForgotPassword(const QString& email) = 0;
    virtual QCoro::Task<QString> saveFCMToken(const UserSaveFCMTokenParam& param) = 0;
    virtual QCoro::Task<QString> setPassword(const SetPasswordParam& param) = 0;

    // Conversations and messages.
    virtual QCoro::Task<ConversationListResponse>
    getConversationList(const ConversationParam& param) = 0;
    virtual QCoro::Task<MessageListResponse> getHistoryConversation(const MessagesParam& param) = 0;
    virtual QCoro::Task<MessageEntity>
    replyMessageToMarketPlace(const ReplyMessageParam& param) = 0;
    // Both ids are qint64, so swapping them still compiles. The buyer comes first, then the
    // message, as in deleteMessage.
    virtual QCoro::Task<QString> resendMessage(qint64 buyerId, qint64 messageId) = 0;
    // Here the message id comes first and the new content travels in the same parameter type that
    // replyMessageToMarketPlace takes. The answer is text, not the edited message.
    virtual QCoro::Task<QString> editMessage(qint64 messageId, const ReplyMessageParam& param) = 0;
    virtual QCoro::Task<QString> deleteMessage(qint64 buyerId, qint64 messageId) = 0;
    // Works on one buyer's conversation; readChats takes a parameter struct instead.
    virtual QCoro::Task<QString> readMessage(qint64 buyerId) = 0;
    virtual QCoro::Task<QString> unreadMessage(const UnreadMessageParam& param) = 0;
    virtual QCoro::Task<QString> readChats(const ReadChatParam& param) = 0;
    // Unlike the read and unread operations, this answers with a record, so the caller can take
    // the outcome from the reply instead of fetching it again.
    virtual QCoro::Task<StatusChatResponseEntity> changeStatusChat(const CloseChatParam& param) = 0;
    virtual QCoro::Task<QString> syncChatByBuyer(qint64 buyerId) = 0;
    virtual QCoro::Task<QString> syncChatGlobal() = 0;
    // A task completes once with one record, so following a sync while it runs takes repeated
    // calls.
    virtual QCoro::Task<SyncGlobalEntity> monitorSyncChatGlobal(const QString& tenantId) = 0;
    // No value when the backend does not say.
    virtual QCoro::Task<std::optional<qint64>> getUnreadCount() = 0;
    // Also empty when the count is absent, which keeps "not told" apart from a real 0. Don't
    // collapse the two with a default before the caller has decided what to show.
    virtual QCoro::Task<std::optional<qint64>> getSentimentCount() = 0;
    virtual QCoro::Task<ChatViewEntity> viewChat() = 0;
    virtual QCoro::Task<QList<AIAssistEntity>> getAIChatAssist(qint64 buyerId) = 0;
    virtual QCoro::Task<AIChatSettingEntity> getAIChatSetting(qint64 buyerId) = 0;
    // Answers with the same type as getAIChatSetting, read from the update's own reply, so no
    // second fetch is needed to obtain a setting record.
    virtual QCoro::Task<AIChatSettingEntity>
    updateAIChatSetting(const AIChatSettingParam& param) = 0;
    virtual QCoro::Task<AttachmentPinnedEntity> getAttachmentPinned(qint64 buyerId) = 0;

    // Tags and saved views.
    virtual QCoro::Task<QList<TagEntity>> getTags(const TagsParam& param) = 0;
    virtual QCoro::Task<QString> addTag(const CreateTagParam& param) = 0;
    // Shares CreateTagParam with addTag, so the method called, not the argument's type, decides
    // between creating and editing.
    virtual QCoro::Task<QString> editTag(const CreateTagParam& param) = 0;
    virtual QCoro::Task<QString> deleteTag(qint64 tagId) = 0;
    virtual QCoro::Task<QList<ViewItemEntity>> getMyViews(const ViewListParam& param) = 0;
    // Takes the entity type that getMyViews lists, and so does updateMyView; a listed view can
    // therefore be changed and handed back without conversion. Both answer with text, so reload
    // the list to see the stored views.
    virtual QCoro::Task<QString> addMyView(const ViewItemEntity& view) = 0;
    virtual QCoro::Task<QString> updateMyView(const ViewItemEntity& view) = 0;
    virtual QCoro::Task<QString> deleteView(qint64 viewId) = 0;

    // Buyers.
    virtual QCoro::Task<BuyerProfileEntity> getProfile(qint64 buyerId) = 0;
    // Belongs to the buyer operations and takes a ProfileParam. To change a tag itself, use
    // editTag, which takes a CreateTagParam.
    virtual QCoro::Task<TagResponseEntity> updateTag(const ProfileParam& param) = 0;

    // Orders, products, vouchers and stickers.
    virtual QCoro::Task<QList<OrderEntity>> getOrders(const OrderParam& param) = 0;
    virtual QCoro::Task<OrderDetailEntity> getOrderDetail(const OrderDetailParam& param) = 0;
    virtual QCoro::Task<ProductData> getProducts(const ProductParam& param) = 0;
    virtual QCoro::Task<VoucherResponseEntity> getVouchers(const VoucherParam& param) = 0;
    // Selected by channel id, not store id; both are plain qint64 in this interface, so the
    // compiler won't catch a mix-up.
    virtual QCoro::Task<QList<StickerEntity>> getStickers(qint64 channelId) = 0;

    // Stores and channels.
    virtual QCoro::Task<QList<ChannelStoreEntity>>
    getChannelStores(const ChannelStoreParam& param) = 0;
    virtual QCoro::Task<QList<ChannelEntity>> getChannelByGroup(const ChannelGroupParam& param) = 0;
    virtual QCoro::Task<QString> changeStatusStore(const ChangeStatusParam& param) = 0;
    // No value when the backend does not say.
    virtual QCoro::Task<std::optional<qint64>> getTotalChannelIssue(qint64 channelId) = 0;
    // The count is the backend's "total" when it is a whole number, else the stores listed.
    virtual QCoro::Task<StoreIssueEntity> getStoresIssue() = 0;
    virtual QCoro::Task<QList<IntegrateChannelEntity>> getIntegrate() = 0;
    // The argument is a channel id, while the refreshToken operations below take a store id of the
    // same integer type.
    virtual QCoro::Task<QList<OmnichannelEntity>> getOmnichannelStores(qint64 channelId) = 0;
    virtual QCoro::Task<QString>
    connectOmnichannelStore(const ConnectOmnichannelStoresParam& param) = 0;
    virtual QCoro::Task<QList<StoreTtsIssueEntity>>
    getTtsStoresIssue(const TtsStoreParam& param) = 0;
    // Takes a list so that several stores go in one call. The signature does not rule out an empty
    // list, so decide before calling whether that makes sense.
    virtual QCoro::Task<QString> syncTtsStoresIssue(const QList<qint64>& storeIds) = 0;

    // Marketplace authorisation. The links are opened outside the app, so only a web page
    // is handed on: an https link with a host (http only to this machine); anything else is
    // a JsonTypeError.
    virtual QCoro::Task<QString> getConnectLazada(const ConnectLazadaParam& param) = 0;
    virtual QCoro::Task<QString> getConnectShopee() = 0;
    virtual QCoro::Task<QString> getConnectTikTok() = 0;
    virtual QCoro::Task<QString> getConnectTokopedia(const TokopediaParam& param) = 0;
    // The four refresh operations have identical signatures, so the name alone ties a store id to
    // its marketplace. Passing a store from another marketplace compiles without complaint.
    virtual QCoro::Task<QString> refreshTokenLazada(qint64 storeId) = 0;
    virtual QCoro::Task<QString> refreshTokenShopee(qint64 storeId) = 0;
    virtual QCoro::Task<QString> refreshTokenTokopedia(qint64 storeId) = 0;
    virtual QCoro::Task<QString> refreshTokenTikTok(qint64 storeId) = 0;

    // AI chat assistant.
    virtual QCoro::Task<QList<ChatAssistantEntity>>
    getChatAssistants(const ChatAssistantsParam& param) = 0;
    virtual QCoro::Task<ChatAssistantDetailEntity> getDetailChatAssistant(qint64 templateId) = 0;
    virtual QCoro::Task<ChatAssistantDetailEntity>
    createChatAssistant(const PromptAIParam& param) = 0;
    // Create, update and the preview chat share PromptAIParam, so a field added for one of them
    // reaches the other two as well.
    virtual QCoro::Task<ChatAssistantDetailEntity>
    updateChatAssistant(const PromptAIParam& param) = 0;
    virtual QCoro::Task<QString> deleteChatAssistant(const QList<qint64>& templateIds) = 0;
    // The preview chat's messages the reply carries.
    virtual QCoro::Task<QList<AIMessageEntity>> sendMessageToAI(const PromptAIParam& param) = 0;
    // Takes a path, not image bytes, so the caller hands over no data. The answer is a record,
    // whereas uploadImage answers with a string.
    virtual QCoro::Task<ChartImageEntity> uploadImageChartToText(const QString& imagePath) = 0;

    // Quick replies and categories.
    virtual QCoro::Task<QList<QuickReplyEntity>>
    getQuickReplyListByCategory(const QuickReplyListParam& param) = 0;
    virtual QCoro::Task<QList<ShortcutEntity>> getShortcuts(const ShortcutListParam& param) = 0;
    virtual QCoro::Task<QuickReplyEntity> addQuickReply(const QuickReplyParam& param) = 0;
    virtual QCoro::Task<QuickReplyEntity> editQuickReply(const QuickReplyParam& param) = 0;
    // Takes the whole record, where deleteTag and deleteGroup take an id; the caller needs the
    // quick reply at hand, not just its number.
    virtual QCoro::Task<QString> deleteQuickReply(const QuickReplyEntity& quickReply) = 0;
    virtual QCoro::Task<QList<CategoryEntity>> getCategoryList(const CategoryListParam& param) = 0;
    virtual QCoro::Task<CategoryEntity> addCategory(const CategoryParam& param) = 0;
    virtual QCoro::Task<CategoryEntity> editCategory(const CategoryParam& param) = 0;
    // Takes the whole record as well, following deleteQuickReply.
    virtual QCoro::Task<QString> deleteCategory(const CategoryEntity& category) = 0;

    // Auto replies.
    virtual QCoro::Task<QList<AutoReplyEntity>>
    getAutoReplyByTypeReply(const AutoReplyListParam& param) = 0;
    // Answers with text, not the stored auto reply. To show the new entry, fetch the list again
    // with getAutoReplyByTypeReply; the same goes for updateAutoReply.
    virtual QCoro::Task<QString> addAutoReply(const AutoReplyResponderRescuerParam& param) = 0;
    virtual QCoro::Task<QString> updateAutoReply(const AutoReplyResponderRescuerParam& param) = 0;
    virtual QCoro::Task<QString> changeStatusAutoReplyById(const AutoReplyStatusParam& param) = 0;
    // Uses the same parameter type as changeStatusAutoReplyById, so the two calls accept the same
    // argument and a wrong method name would delete where a status change was meant.
    virtual QCoro::Task<QString> deleteAutoReplyById(const AutoReplyStatusParam& param) = 0;
    virtual QCoro::Task<QString>
    deleteMultiAutoReplyById(const MultiAutoReplyDeletedParam& param) = 0;

    // Users, agents and settings.
    virtual QCoro::Task<QList<UserEntity>> getAgents(const AgentParam& param) = 0;
    // No user when the reply carries none.
    virtual QCoro::Task<std::optional<UserEntity>> addAgent(const AgentPopupParam& param) = 0;
    // An empty optional here means the request succeeded without a user in the reply; failures
    // arrive as exceptions. Test the optional before using it.
    virtual QCoro::Task<std::optional<UserEntity>> editAgent(const AgentPopupParam& param) = 0;
    virtual QCoro::Task<QString> deleteAgent(const QList<qint64>& userIds) = 0;
    virtual QCoro::Task<QString> resendEmailVerificationAgent(const QString& email) = 0;
    virtual QCoro::Task<QString> changePassword(const ChangePassWordParam& param) = 0;
    virtual QCoro::Task<QString> updateProfile(const UpdateProfileParam& param) = 0;
    virtual QCoro::Task<QString> finishOnBoarding() = 0;
    virtual QCoro::Task<SettingsEntity> getUserSettings() = 0;
    // Answers with text, so the updated settings have to be read through getUserSettings.
    virtual QCoro::Task<QString> updateUserSettingRingtone(const QString& ringtone) = 0;

    // Groups.
    virtual QCoro::Task<QList<GroupEntity>> getGroups(const GroupListParam& param) = 0;
    virtual QCoro::Task<QString> addGroup(const GroupParam& param) = 0;
    // Shares GroupParam with addGroup, so the method chosen is what separates a new group from a
    // changed one.
    virtual QCoro::Task<QString> updateGroup(const GroupParam& param) = 0;
    virtual QCoro::Task<QString> deleteGroup(qint64 groupId) = 0;
    // The list form of deleteGroup; one call covers the ids given and yields a single text, with
    // no result per group.
    virtual QCoro::Task<QString> deleteMultipleGroup(const QList<qint64>& groupIds) = 0;
    virtual QCoro::Task<QString> removeAgentFromGroup(const GroupRemoveAgentParam& param) = 0;

    // Files, versions and features. The upload answers with the image's URL.
    virtual QCoro::Task<QString> uploadImage(const UploadImageParam& param) = 0;
    virtual QCoro::Task<QList<AppVersionEntity>> getVersionList() = 0;
    virtual QCoro::Task<FeatureFlagEntity> getFeatureFlag() = 0;

    // The secret store's record.
    virtual QCoro::Task<VaultResponse> getVaultData() = 0;
};
