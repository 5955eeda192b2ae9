/*
 * Keeps the app's backend paths in one place and defines the type that joins a path with its fixed
 * query. Endpoint methods pick a constant or call a function of ApiUrl and pass the result on to
 * build a request. Functions return an ApiPath when the path is all there is, and an ApiRoute when
 * query items belong to it. Both a constant and an ApiPath convert to ApiRoute without a cast, so
 * code that takes a route can accept all three forms. The HTTP method is chosen by the caller,
 * which is why several actions share one path.
 */
#pragma once

#include "core/services/http/api_path.h"
#include "core/services/http/api_query.h"

#include <QByteArray>
#include <QString>

// A backend path with the query items that belong to the path itself, not to one request.
// The path builder encodes "?" inside route text, so a fixed query is kept as items here.
struct ApiRoute {
    ApiPath path;
    // Left empty for a plain path, in which case encoded() writes no question mark.
    ApiQuery query;

    // Lets a path constant become a route in a single implicit conversion. Without it the text
    // would first have to become an ApiPath and then an ApiRoute, and C++ does not chain two
    // user-defined conversions implicitly.
    template <std::size_t N>
    ApiRoute(const char (&route)[N])
        : path(route) {}
    // Not explicit on purpose of use: it accepts a bare ApiPath where a route is expected, and
    // also a braced pair such as {path, query}. Both arguments are taken by value and moved into
    // place, so a caller can hand over a query with std::move.
    ApiRoute(ApiPath routePath, ApiQuery routeQuery = ApiQuery())
        : path(std::move(routePath))
        , query(std::move(routeQuery)) {}

    // "path" or "path?query", as the backend receives it.
    QByteArray encoded() const;
};

// Every backend path the app uses, relative to the base URL. Paths that hold ids are built by
// the functions below, which put each id into its own encoded segment or query value; fixed
// paths are constants.
class ApiUrl {
public:
    // Everything in the class is static, so there is never an object to create.
    ApiUrl() = delete;

    // Sign-in and account.
    static constexpr char urlLogin[] = "auth/signin";
    // Keep the constants as arrays, not pointers. The ApiRoute constructor for text takes a
    // reference to a char array of known size, and a const char* would not match it.
    static constexpr char urlLogout[] = "auth/logout";
    static constexpr char urlVerifyProfile[] = "auth/verify";
    static constexpr char urlCheckMigration[] = "auth/check-migrated";
    static constexpr char urlForgotPassword[] = "auth/reset-password";
    static constexpr char urlSaveFcmToken[] = "auth/save_token";
    // Returns an ApiRoute because the token is a query item. A question mark typed into path text
    // would be encoded as part of the path.
    static ApiRoute urlSetPassword(const QString& token);

    // Conversations and messages.
    static constexpr char urlConversationList[] = "chat/session/list";
    // The buyer id stands for the conversation in these routes: there is no separate session id.
    static ApiPath urlHistoryConversation(qint64 buyerId);
    static ApiPath urlReplyMessageToMarketPlace(qint64 buyerId);
    // In functions with two ids the buyer id comes before the message id.
    static ApiPath urlResendMessage(qint64 buyerId, qint64 messageId);
    static ApiPath urlEditMessage(qint64 buyerId, qint64 messageId);
    static ApiPath urlDeleteMessage(qint64 buyerId, qint64 messageId);
    static ApiPath urlReadMessage(qint64 buyerId);
    static ApiPath urlUnreadMessage(qint64 buyerId);
    // The word read_all sits where a buyer id would in chat/session/{id}, so this text must stay a
    // fixed constant.
    static constexpr char urlReadChats[] = "chat/session/read_all";
    static ApiPath urlStatusChat(qint64 buyerId);
    static ApiPath urlSyncChatByBuyer(qint64 buyerId);
    static constexpr char urlSyncChatGlobal[] = "chat/sync/conversation";
    // The route for asking about the sync that urlSyncChatGlobal starts, limited to one tenant by
    // a query item.
    static ApiRoute urlMonitorSyncChatGlobal(const QString& tenantId);
    static constexpr char urlUnreadCount[] = "chat/metrics/unread-count";
    static constexpr char urlSentimentCount[] = "chat/metrics/sentiment-count";
    static constexpr char urlViewChat[] = "chat/stats";
    static ApiPath urlAIChatAssist(qint64 buyerId);
    // One path for reading and writing; the caller chooses GET or PUT.
    static ApiPath urlAIChatSetting(qint64 buyerId);
    static ApiPath urlPinnedAttachment(qint64 buyerId);

    // Tags and saved views.
    static constexpr char urlTags[] = "chat/tags";
    static constexpr char urlAddTag[] = "chat/tags/store";
    // Editing and deleting a tag have different paths, because both are sent as POST and the
    // method cannot tell them apart.
    static ApiPath urlEditTag(qint64 tagId);
    static ApiPath urlDeleteTag(qint64 tagId);
    // Serves the list with GET and creation with POST; a single view has its id added by the two
    // functions below.
    static constexpr char urlViews[] = "chat/views";
    static ApiPath urlUpdateView(qint64 viewId);
    static ApiPath urlDeleteView(qint64 viewId);

    // Buyers.
    static ApiPath urlGetProfile(qint64 buyerId);
    // Sets tags on a buyer; the routes for the tags themselves are in the section above.
    static ApiPath urlUpdateTag(qint64 buyerId);

    // Orders, products, vouchers and stickers.
    static ApiPath urlOrders(qint64 storeId, qint64 buyerId);
    // The only path segment passed as text. As it gets its own encoded segment, a slash inside the
    // order id does not split the path.
    static ApiPath urlOrderDetail(qint64 storeId, qint64 buyerId, const QString& orderId);
    static ApiPath urlProducts(qint64 storeId);
    static constexpr char urlVouchers[] = "channel/list/voucher";
    static ApiPath urlStickers(qint64 channelId);

    // Stores and channels.
    static constexpr char urlChannelStores[] = "channel/user/mp";
    static constexpr char urlChannelsByGroup[] = "channel/list/group";
    // The urlChannelStores path followed by the store id.
    static ApiPath urlChangeStatusStore(qint64 storeId);
    static ApiPath urlGetTotalChannelIssue(qint64 channelId);
    static constexpr char urlStoresIssue[] = "channel/list/store/issue";
    static constexpr char urlIntegrateChannel[] = "channel/tokopedia_integrations";
    static constexpr char urlOmnichannelStores[] = "channel/pelnari";
    static constexpr char urlConnectOmnichannelStore[] = "channel/pelnari/connect";
    static constexpr char urlTtsStoresIssue[] = "channel/tts/list";
    static constexpr char urlSyncTtsStoresIssue[] = "channel/pelnari/integration/tts";

    // Marketplace authorisation.
    static constexpr char urlConnectLazada[] = "marketplace/private/lazada/auth";
    // Shopee and TikTok return an ApiRoute with the platform item, while the Lazada and Tokopedia
    // constants hold no query, since those calls send a body.
    static ApiRoute urlGetConnectShopee();
    static ApiRoute urlConnectTikTok();
    static constexpr char urlConnectTokopedia[] = "marketplace/private/tokopedia/auth";
    static ApiPath urlRefreshTokenLazada(qint64 storeId);
    static ApiPath urlRefreshTokenShopee(qint64 storeId);
    static ApiPath urlRefreshTokenTokopedia(qint64 storeId);
    static ApiPath urlRefreshTokenTikTok(qint64 storeId);

    // AI chat assistant.
    static constexpr char urlChatAssistants[] = "ai/templates";
    static ApiPath urlDetailChatAssistant(qint64 templateId);
    // Shared by create and update, with the id added by urlDetailChatAssistant for reading one
    // template.
    static constexpr char urlChatAssistant[] = "ai/template";
    static constexpr char urlDeleteChatAssistant[] = "ai/template/bulk-remove";
    static constexpr char urlSendMessageToAI[] = "ai/preview/send-message";
    static constexpr char urlChartImageToText[] = "ai/chart/image-to-text";

    // Quick replies and categories.
    static ApiPath urlGetQuickReply(qint64 categoryId);
    static constexpr char urlShortcuts[] = "quick-reply/shortcut-code";
    static constexpr char urlAddQuickReply[] = "quick-reply/create";
    // A missing id has to be dealt with before the call, as the parameter is a plain number. The
    // same holds for the other functions here that take qint64.
    static ApiPath urlUpdateQuickReply(qint64 quickReplyId);
    static ApiPath urlDeleteQuickReply(qint64 quickReplyId);
    static constexpr char urlCategories[] = "category_chat";
    // Covers both editing and deleting a category; listing and creating use urlCategories without
    // an id.
    static ApiPath urlDeleteEditCategory(qint64 categoryId);

    // Auto replies.
    static constexpr char urlAutoReply[] = "autoreply";
    // Also used for updating, so changing it for deletion alone would break updateAutoReply.
    static ApiPath urlDeleteAutoReplyById(qint64 autoReplyId);
    static ApiPath urlChangeStatusAutoReplyById(qint64 autoReplyId);
    // For deleting several replies at once; the ids are not part of the path.
    static constexpr char urlDeleteMultiAutoReply[] = "autoreply/remove";

    // Users, agents and settings.
    static constexpr char urlAgents[] = "user/list";
    static constexpr char urlAddAgent[] = "user/create";
    static constexpr char urlEditAgent[] = "user/update";
    static constexpr char urlDeleteAgent[] = "user/delete";
    static constexpr char urlResendVerification[] = "user/resend_verification";
    static constexpr char urlChangePassword[] = "user/password_change";
    static constexpr char urlUpdateProfile[] = "user/profile/update";
    static constexpr char urlFinishOnboarding[] = "user/finish_onboarding";
    static constexpr char urlUserSettings[] = "user/setting/detail";
    static constexpr char urlUserSettingRingtone[] = "user/setting/ringtone";

    // Groups.
    static constexpr char urlGroups[] = "groups";
    static constexpr char urlAddGroup[] = "groups/create";
    // Shared by updating and deleting a group. Creation has its own path, urlAddGroup.
    static ApiPath groupDetail(qint64 groupId);
    static constexpr char urlDeleteMultipleGroup[] = "groups/remove";
    static ApiPath urlRemoveAgentFromGroup(qint64 groupId);

    // Files, versions and features.
    static constexpr char urlUploadImage[] = "storage/upload";
    // Carries fixed paging and platform items, so it is a function that builds a route and not a
    // constant.
    static ApiRoute urlAppVersionList();
    static constexpr char urlFeatureFlag[] = "features/tenant";
};
