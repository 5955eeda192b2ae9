/*
 * Builds the backend paths that depend on an id or carry a fixed query, and turns a route into the
 * bytes of a request target. Path functions return a braced list of route text and ids, which
 * becomes an ApiPath with the parts in the order written. Routes with a query pair such a path
 * with an ApiQuery, through small helpers where one item is enough. Nothing here keeps state or
 * checks an id, so a caller has to settle absent or empty ids first.
 */
#include "feature/data/remote/api_url.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Lets a route with a single query item be written as one expression, since add() needs a named
// query to work on.
ApiQuery oneItem(const QString& key, const QString& value) {
    ApiQuery query;
    query.add(key, value);
    return query;
}

// Adds platform=windows to a path, for the sign-in routes of marketplaces that are opened with
// GET.
ApiRoute onWindows(ApiPath path) {
    return {std::move(path), oneItem(u"platform"_s, u"windows"_s)};
}

} // namespace

// The query is encoded first, because whether it is empty decides if a question mark is written.
QByteArray ApiRoute::encoded() const {
    const QByteArray items = query.encoded();
    // Without items the path stands alone, so no bare question mark is left at the end. A
    // set-password route with token abc gives account/update-password?token=abc.
    return items.isEmpty() ? path.encoded() : path.encoded() + '?' + items;
}

// The token travels as a query value, not as a path segment.
ApiRoute ApiUrl::urlSetPassword(const QString& token) {
    return {"account/update-password", oneItem(u"token"_s, token)};
}

ApiPath ApiUrl::urlHistoryConversation(qint64 buyerId) {
    // The slashes in route text separate fixed segments, while the id between the texts becomes a
    // segment of its own: buyer 42 gives chat/session/42/message/list.
    return {"chat/session", buyerId, "message/list"};
}

ApiPath ApiUrl::urlReplyMessageToMarketPlace(qint64 buyerId) {
    return {"chat/session", buyerId, "reply"};
}

ApiPath ApiUrl::urlResendMessage(qint64 buyerId, qint64 messageId) {
    // The message id follows the action word, as in chat/session/42/resend/7. The edit path has
    // the same shape.
    return {"chat/session", buyerId, "resend", messageId};
}

ApiPath ApiUrl::urlEditMessage(qint64 buyerId, qint64 messageId) {
    return {"chat/session", buyerId, "update", messageId};
}

ApiPath ApiUrl::urlDeleteMessage(qint64 buyerId, qint64 messageId) {
    // No action word stands between the two ids, so the request method has to say what happens to
    // the message.
    return {"chat/session", buyerId, messageId};
}

ApiPath ApiUrl::urlReadMessage(qint64 buyerId) {
    return {"chat/session", buyerId, "read_message"};
}

ApiPath ApiUrl::urlUnreadMessage(qint64 buyerId) {
    return {"chat/session", buyerId, "unread_message"};
}

ApiPath ApiUrl::urlStatusChat(qint64 buyerId) {
    return {"chat/session", buyerId, "status"};
}

ApiPath ApiUrl::urlSyncChatByBuyer(qint64 buyerId) {
    // The buyer id comes directly after chat here, not after chat/session.
    return {"chat", buyerId, "sync"};
}

ApiRoute ApiUrl::urlMonitorSyncChatGlobal(const QString& tenantId) {
    // Lies one segment below urlSyncChatGlobal; the two texts are kept separately, so a change to
    // one has to be made in both.
    return {"chat/sync/conversation/status", oneItem(u"tenant_id"_s, tenantId)};
}

ApiPath ApiUrl::urlAIChatAssist(qint64 buyerId) {
    return {"chat/session", buyerId, "ai-chat-assist"};
}

ApiPath ApiUrl::urlAIChatSetting(qint64 buyerId) {
    return {"chat/session", buyerId, "ai-chat-setting"};
}

ApiPath ApiUrl::urlPinnedAttachment(qint64 buyerId) {
    return {"chat/session", buyerId, "metadata"};
}

ApiPath ApiUrl::urlEditTag(qint64 tagId) {
    return {"chat/tags", tagId, "update"};
}

ApiPath ApiUrl::urlDeleteTag(qint64 tagId) {
    return {"chat/tags", tagId, "delete"};
}

ApiPath ApiUrl::urlUpdateView(qint64 viewId) {
    // Identical to the path in urlDeleteView: PUT and DELETE on the same view.
    return {"chat/views", viewId};
}

ApiPath ApiUrl::urlDeleteView(qint64 viewId) {
    return {"chat/views", viewId};
}

ApiPath ApiUrl::urlGetProfile(qint64 buyerId) {
    return {"buyer", buyerId, "profile"};
}

ApiPath ApiUrl::urlUpdateTag(qint64 buyerId) {
    return {"buyer", buyerId, "set-tag"};
}

ApiPath ApiUrl::urlOrders(qint64 storeId, qint64 buyerId) {
    // Store first, then buyer; both are qint64, so the compiler cannot catch a swap.
    return {"order", storeId, buyerId, "list"};
}

ApiPath ApiUrl::urlOrderDetail(qint64 storeId, qint64 buyerId, const QString& orderId) {
    // Has the same number of segments as the list path, with the order id where the list has the
    // word list.
    return {"order", storeId, buyerId, orderId};
}

ApiPath ApiUrl::urlProducts(qint64 storeId) {
    return {"product", storeId, "list"};
}

ApiPath ApiUrl::urlStickers(qint64 channelId) {
    return {"sticker", channelId};
}

ApiPath ApiUrl::urlChangeStatusStore(qint64 storeId) {
    // The urlChannelStores path with a store id added.
    return {"channel/user/mp", storeId};
}

ApiPath ApiUrl::urlGetTotalChannelIssue(qint64 channelId) {
    return {"channel/status_count", channelId};
}

ApiRoute ApiUrl::urlGetConnectShopee() {
    // The text converts to an ApiPath on the way into onWindows, which adds the platform item.
    return onWindows("marketplace/private/shopee/auth");
}

ApiRoute ApiUrl::urlConnectTikTok() {
    return onWindows("marketplace/private/tiktok/auth");
}

ApiPath ApiUrl::urlRefreshTokenLazada(qint64 storeId) {
    // The store id comes last, after refresh_token, in all four marketplace versions.
    return {"marketplace/private/lazada/refresh_token", storeId};
}

ApiPath ApiUrl::urlRefreshTokenShopee(qint64 storeId) {
    return {"marketplace/private/shopee/refresh_token", storeId};
}

ApiPath ApiUrl::urlRefreshTokenTokopedia(qint64 storeId) {
    return {"marketplace/private/tokopedia/refresh_token", storeId};
}

ApiPath ApiUrl::urlRefreshTokenTikTok(qint64 storeId) {
    return {"marketplace/private/tiktok/refresh_token", storeId};
}

ApiPath ApiUrl::urlDetailChatAssistant(qint64 templateId) {
    // Adds the id to the same text as urlChatAssistant, which has none.
    return {"ai/template", templateId};
}

ApiPath ApiUrl::urlGetQuickReply(qint64 categoryId) {
    return {"quick-reply/category", categoryId};
}

ApiPath ApiUrl::urlUpdateQuickReply(qint64 quickReplyId) {
    return {"quick-reply/update", quickReplyId};
}

ApiPath ApiUrl::urlDeleteQuickReply(qint64 quickReplyId) {
    // Has no delete segment, so this path means deletion only together with the DELETE method.
    return {"quick-reply", quickReplyId};
}

ApiPath ApiUrl::urlDeleteEditCategory(qint64 categoryId) {
    // Used for both PUT and DELETE on a category.
    return {"category_chat", categoryId};
}

ApiPath ApiUrl::urlDeleteAutoReplyById(qint64 autoReplyId) {
    // Also the path for updating an auto reply, in spite of its name.
    return {"autoreply", autoReplyId};
}

ApiPath ApiUrl::urlChangeStatusAutoReplyById(qint64 autoReplyId) {
    return {"autoreply/status", autoReplyId};
}

ApiPath ApiUrl::groupDetail(qint64 groupId) {
    // Used by PUT to update the group and by DELETE to remove it.
    return {"groups", groupId};
}

ApiPath ApiUrl::urlRemoveAgentFromGroup(qint64 groupId) {
    return {"groups", groupId, "remove-agent"};
}

ApiRoute ApiUrl::urlAppVersionList() {
    ApiQuery query;
    // add() returns the query, so the calls chain. The result is page=1, pageSize=100 and
    // platform=desktop, which differs from the windows value of the marketplace routes.
    query.add(u"page"_s, 1).add(u"pageSize"_s, 100).add(u"platform"_s, u"desktop"_s);
    return {"changelogs", std::move(query)};
}
