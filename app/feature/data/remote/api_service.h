#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

class BaseApiService;
class QUrl;
struct AgentParam;
struct AgentPopupParam;
struct AIChatSettingParam;
struct AutoReplyListParam;
struct AutoReplyResponderRescuerParam;
struct AutoReplyStatusParam;
struct CategoryEntity;
struct CategoryListParam;
struct CategoryParam;
struct ChangePassWordParam;
struct ChangeStatusParam;
struct ChannelGroupParam;
struct ChannelStoreParam;
struct ChatAssistantsParam;
struct CloseChatParam;
struct ConnectLazadaParam;
struct ConnectOmnichannelStoresParam;
struct ConversationParam;
struct CreateTagParam;
struct EndpointCall;
struct GroupListParam;
struct GroupParam;
struct GroupRemoveAgentParam;
struct LoginParam;
struct MessagesParam;
struct MultiAutoReplyDeletedParam;
struct OrderDetailParam;
struct OrderParam;
struct ProductParam;
struct ProfileParam;
struct PromptAIParam;
struct QuickReplyEntity;
struct QuickReplyListParam;
struct QuickReplyParam;
struct ReadChatParam;
struct ReplyMessageParam;
struct SetPasswordParam;
struct ShortcutListParam;
struct TagsParam;
struct TokopediaParam;
struct TtsStoreParam;
struct UnreadMessageParam;
struct UpdateProfileParam;
struct UserSaveFCMTokenParam;
struct ViewItemEntity;
struct ViewListParam;
struct VoucherParam;

// The backend's REST endpoints, one operation each. Every operation sends one request through
// the client and answers with the reply body as it came, envelope and all; reading it into
// records is the caller's job.
//
// Failures: the client's ServerException passes on; a reply with any status but 200 becomes
// the ServerException of its body's "message" and "status"; a 200 whose body is not a JSON
// object is a JsonTypeError; arguments that cannot make a meaningful request are an
// ArgumentError, and nothing is sent.
class ApiService {
public:
    explicit ApiService(BaseApiService& client);

    // Moves every backend client to another base URL.
    void setBaseUrl(const QUrl& url);

    // Sign-in and account.
    QCoro::Task<QJsonObject> loginUser(const LoginParam& param);
    QCoro::Task<QJsonObject> logout();
    QCoro::Task<QJsonObject> verifyProfile();
    QCoro::Task<QJsonObject> checkMigration();
    QCoro::Task<QJsonObject> requestForgotPassword(const QString& email);
    QCoro::Task<QJsonObject> saveFCMToken(const UserSaveFCMTokenParam& param);
    // The reset token travels only in the query, never in the body.
    QCoro::Task<QJsonObject> setPassword(const SetPasswordParam& param);

    // Conversations and messages.
    QCoro::Task<QJsonObject> getConversationList(const ConversationParam& param);
    QCoro::Task<QJsonObject> getHistoryConversation(const MessagesParam& param);
    QCoro::Task<QJsonObject> replyMessageToMarketPlace(const ReplyMessageParam& param);
    QCoro::Task<QJsonObject> resendMessage(qint64 buyerId, qint64 messageId);
    QCoro::Task<QJsonObject> editMessage(qint64 messageId, const ReplyMessageParam& param);
    QCoro::Task<QJsonObject> deleteMessage(qint64 buyerId, qint64 messageId);
    QCoro::Task<QJsonObject> readMessage(qint64 buyerId);
    QCoro::Task<QJsonObject> unreadMessage(const UnreadMessageParam& param);
    QCoro::Task<QJsonObject> readChats(const ReadChatParam& param);
    QCoro::Task<QJsonObject> changeStatusChat(const CloseChatParam& param);
    QCoro::Task<QJsonObject> syncChatByBuyer(qint64 buyerId);
    QCoro::Task<QJsonObject> syncChatGlobal();
    QCoro::Task<QJsonObject> monitorSyncChatGlobal(const QString& tenantId);
    QCoro::Task<QJsonObject> getUnreadCount();
    QCoro::Task<QJsonObject> getSentimentCount();
    QCoro::Task<QJsonObject> viewChat();
    QCoro::Task<QJsonObject> getAIChatAssist(qint64 buyerId);
    QCoro::Task<QJsonObject> getAIChatSetting(qint64 buyerId);
    QCoro::Task<QJsonObject> updateAIChatSetting(const AIChatSettingParam& param);
    QCoro::Task<QJsonObject> getAttachmentPinned(qint64 buyerId);

    // Tags and saved views.
    QCoro::Task<QJsonObject> getTags(const TagsParam& param);
    QCoro::Task<QJsonObject> addTag(const CreateTagParam& param);
    // A tag without id is sent as tag -1; the backend answers for it.
    QCoro::Task<QJsonObject> editTag(const CreateTagParam& param);
    QCoro::Task<QJsonObject> deleteTag(qint64 tagId);
    QCoro::Task<QJsonObject> getMyViews(const ViewListParam& param);
    QCoro::Task<QJsonObject> addMyView(const ViewItemEntity& view);
    // A view without id is an ArgumentError: there is no view to change.
    QCoro::Task<QJsonObject> updateMyView(const ViewItemEntity& view);
    QCoro::Task<QJsonObject> deleteMyView(qint64 viewId);

    // Buyers.
    QCoro::Task<QJsonObject> getProfile(qint64 buyerId);
    QCoro::Task<QJsonObject> updateTag(const ProfileParam& param);

    // Orders, products, vouchers and stickers.
    QCoro::Task<QJsonObject> getOrders(const OrderParam& param);
    // An empty order id is an ArgumentError; "-1" (an order message without id) is sent.
    QCoro::Task<QJsonObject> getDetailOrder(const OrderDetailParam& param);
    QCoro::Task<QJsonObject> getProducts(const ProductParam& param);
    QCoro::Task<QJsonObject> getVouchers(const VoucherParam& param);
    QCoro::Task<QJsonObject> getStickers(qint64 channelId);

    // Stores and channels.
    QCoro::Task<QJsonObject> getChannelStores(const ChannelStoreParam& param);
    QCoro::Task<QJsonObject> getChannelsByGroup(const ChannelGroupParam& param);
    // A store without id is sent as store 0; the backend answers for it.
    QCoro::Task<QJsonObject> changeStatusStore(const ChangeStatusParam& param);
    QCoro::Task<QJsonObject> getTotalChannelIssue(qint64 channelId);
    QCoro::Task<QJsonObject> getStoresIssue();
    QCoro::Task<QJsonObject> getIntegrateChannel();
    QCoro::Task<QJsonObject> getOmnichannelStores(qint64 channelId);
    QCoro::Task<QJsonObject> connectOmnichannelStore(const ConnectOmnichannelStoresParam& param);
    QCoro::Task<QJsonObject> getTtsStoresIssue(const TtsStoreParam& param);
    QCoro::Task<QJsonObject> syncTtsStoresIssue(const QList<qint64>& storeIds);

    // Marketplace authorisation.
    QCoro::Task<QJsonObject> getConnectLazada(const ConnectLazadaParam& param);
    QCoro::Task<QJsonObject> getConnectShopee();
    QCoro::Task<QJsonObject> getConnectTikTok();
    QCoro::Task<QJsonObject> getConnectTokopedia(const TokopediaParam& param);
    QCoro::Task<QJsonObject> refreshTokenLazada(qint64 storeId);
    QCoro::Task<QJsonObject> refreshTokenShopee(qint64 storeId);
    QCoro::Task<QJsonObject> refreshTokenTokopedia(qint64 storeId);
    QCoro::Task<QJsonObject> refreshTokenTikTok(qint64 storeId);

    // AI chat assistant.
    QCoro::Task<QJsonObject> getChatAssistants(const ChatAssistantsParam& param);
    QCoro::Task<QJsonObject> getDetailChatAssistant(qint64 templateId);
    QCoro::Task<QJsonObject> createChatAssistant(const PromptAIParam& param);
    QCoro::Task<QJsonObject> updateChatAssistant(const PromptAIParam& param);
    QCoro::Task<QJsonObject> deleteChatAssistant(const QList<qint64>& templateIds);
    QCoro::Task<QJsonObject> sendMessageToAI(const PromptAIParam& param);
    QCoro::Task<QJsonObject> uploadImageChartToText(const QString& imagePath);

    // Quick replies and categories.
    QCoro::Task<QJsonObject> getQuickReplyListByCategory(const QuickReplyListParam& param);
    QCoro::Task<QJsonObject> getShortcuts(const ShortcutListParam& param);
    QCoro::Task<QJsonObject> addQuickReply(const QuickReplyParam& param);
    // A template without id is sent as template 0; the backend answers for it.
    QCoro::Task<QJsonObject> editQuickReply(const QuickReplyParam& param);
    QCoro::Task<QJsonObject> deleteQuickReply(const QuickReplyEntity& quickReply);
    QCoro::Task<QJsonObject> getCategoryList(const CategoryListParam& param);
    QCoro::Task<QJsonObject> addCategory(const CategoryParam& param);
    QCoro::Task<QJsonObject> editCategory(const CategoryParam& param);
    QCoro::Task<QJsonObject> deleteCategory(const CategoryEntity& category);

    // Auto replies.
    QCoro::Task<QJsonObject> getAutoReplyByTypeReply(const AutoReplyListParam& param);
    QCoro::Task<QJsonObject> addAutoReply(const AutoReplyResponderRescuerParam& param);
    // A rule without id is an ArgumentError.
    QCoro::Task<QJsonObject> updateAutoReply(const AutoReplyResponderRescuerParam& param);
    QCoro::Task<QJsonObject> changeStatusAutoReplyById(const AutoReplyStatusParam& param);
    QCoro::Task<QJsonObject> deleteAutoReplyById(const AutoReplyStatusParam& param);
    QCoro::Task<QJsonObject> deleteMultiAutoReply(const MultiAutoReplyDeletedParam& param);

    // Users, agents and settings.
    QCoro::Task<QJsonObject> getAgents(const AgentParam& param);
    QCoro::Task<QJsonObject> addAgent(const AgentPopupParam& param);
    QCoro::Task<QJsonObject> editAgent(const AgentPopupParam& param);
    QCoro::Task<QJsonObject> deleteAgent(const QList<qint64>& userIds);
    QCoro::Task<QJsonObject> resendEmailVerificationAgent(const QString& email);
    QCoro::Task<QJsonObject> changePassword(const ChangePassWordParam& param);
    QCoro::Task<QJsonObject> updateProfile(const UpdateProfileParam& param);
    QCoro::Task<QJsonObject> finishOnBoarding();
    QCoro::Task<QJsonObject> getUserSettings();
    QCoro::Task<QJsonObject> updateUserSettingRingtone(const QString& ringtone);

    // Groups.
    QCoro::Task<QJsonObject> getGroups(const GroupListParam& param);
    QCoro::Task<QJsonObject> addGroup(const GroupParam& param);
    // A group without id is sent as group -1; the backend answers for it.
    QCoro::Task<QJsonObject> updateGroup(const GroupParam& param);
    QCoro::Task<QJsonObject> deleteGroup(qint64 groupId);
    QCoro::Task<QJsonObject> deleteMultipleGroup(const QList<qint64>& groupIds);
    QCoro::Task<QJsonObject> removeAgentFromGroup(const GroupRemoveAgentParam& param);

    // Files, versions and features. The image goes as a multipart form: one part "image"
    // under the file's own name, with the media type its bytes show.
    QCoro::Task<QJsonObject> uploadImage(const QString& imagePath);
    QCoro::Task<QJsonObject> getVersionList();
    QCoro::Task<QJsonObject> getFeatureFlag();

private:
    QCoro::Task<QJsonObject> send(EndpointCall call);

    BaseApiService& m_client;
};
