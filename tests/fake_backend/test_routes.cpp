/*
 * Sends one request per data row as a signed-in client and tests the reply in steps: the HTTP
 * status, the same status and a message inside the JSON, then, where the row asks for it, one
 * value and one record reader. Paths may hold placeholders, which withSeedIds fills from the
 * running backend's world just before sending. init() signs in again before each row, so a row
 * that ends the session does not affect the next. To add an operation, add a row; the test body
 * needs no change.
 */
#include "backend_client.h"
#include "seed_readers.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QTest>

namespace {

// The value at a path such as "data/0/buyer_id"; undefined when a step is missing.
QJsonValue valueAt(const QJsonObject& root, const QString& path) {
    // A step that is a number is an array index, anything else an object key, so an all-digit key
    // cannot be reached. An undefined value stays undefined through the remaining steps.
    // "data/24/buyer_id" therefore also proves that the page has at least 25 rows. An empty path
    // gives the root itself.
    QJsonValue value = root;
    for (const QString& step : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        bool index = false;
        const int at = step.toInt(&index);
        value = index ? value.toArray().at(at) : value.toObject().value(step);
    }
    return value;
}

// A marker, not a body that is sent: everyOperationAnswers compares a row's body with this text
// and builds a real form instead. No ordinary row may use the same text as its body.
const QByteArray multipartBody = "multipart";

} // namespace

// Every operation of the app's endpoint catalogue against the seeded world: the status, a part
// of the reply the app reads, and that the app's record reader accepts the reply.
class RoutesTest : public QObject {
    Q_OBJECT
private:
    BackendClient m_client;

    // Fills the ids the seed gives at random: an order of the seed, a seller message.
    QString withSeedIds(QString path) {
        // Store, buyer and order id all come from this one row, since the detail path must name an
        // order together with its own store and buyer. The seed must hold at least one order.
        const QJsonObject order = m_client.backend().world().orders.rows().first();
        // Stays 0 when buyer 90001 has no seller message. The loop does not stop at the first hit,
        // so the last matching row is used. The buyer is fixed because the rows with {ownMessage}
        // all address session 90001.
        qint64 ownMessage = 0;
        for (const QJsonObject& row : m_client.backend().world().messages.rows()) {
            if (row.value(QStringLiteral("buyer_id")).toInteger() == 90001 &&
                !row.value(QStringLiteral("is_opposite")).toBool())
                ownMessage = row.value(QStringLiteral("message_id")).toInteger();
        }
        // The order id is percent-encoded because a slash in it would otherwise split it:
        // INV/2024/1 has to travel as INV%2F2024%2F1 to stay one segment. The closing brace keeps
        // {order} from matching inside {orderStore} or {orderBuyer}, so the order of the
        // replacements does not matter.
        return path
            .replace(QStringLiteral("{orderStore}"),
                     QString::number(order.value(QStringLiteral("store_id")).toInteger()))
            .replace(QStringLiteral("{orderBuyer}"),
                     QString::number(order.value(QStringLiteral("buyer_id")).toInteger()))
            .replace(QStringLiteral("{order}"),
                     QString::fromLatin1(QUrl::toPercentEncoding(
                         order.value(QStringLiteral("order_id")).toString())))
            .replace(QStringLiteral("{ownMessage}"), QString::number(ownMessage));
    }

private slots:
    // Called before every row, not once for the class, so each operation starts from its own
    // sign-in.
    void init() {
        QVERIFY(m_client.start());
        QVERIFY(!m_client.signIn().isEmpty());
    }

    // Defined after the class because of its length. Qt Test pairs it with everyOperationAnswers
    // by the _data suffix and runs it first to collect the rows.
    void everyOperationAnswers_data();
    void everyOperationAnswers() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, expect);
        QFETCH(QString, reader);

        BackendClient::Exchange reply;
        // Form rows skip withSeedIds, so their paths must not contain placeholders. The file goes
        // under the field "image", and the content type belongs to this very form.
        if (body == multipartBody) {
            const auto [type, form] =
                BackendClient::multipart("image", "tabel ukuran.png", "\x89PNG fake image");
            reply = m_client.send(method, path, form, std::nullopt, type);
        } else {
            reply = m_client.send(method, withSeedIds(path), body);
        }
        // The body is the failure text, so a wrong status shows what the backend answered.
        QVERIFY2(reply.status == status, reply.body.constData());
        const QJsonObject json = reply.json();
        // The JSON repeats the HTTP status, also for the row that expects 400.
        QCOMPARE(json.value(QStringLiteral("status")).toInt(), status);
        QVERIFY2(json.value(QStringLiteral("message")).isString(), reply.body.constData());
        if (!expect.isEmpty()) {
            // A missing value and a null both fail, while false, 0 and an empty string pass. A row
            // can thus name a flag such as "data/is_migrated" without fixing its value.
            const QJsonValue value = valueAt(json, expect);
            QVERIFY2(!value.isUndefined() && !value.isNull(), reply.body.left(600).constData());
        }
        // The reader's name is the failure text, as the reader itself gives only yes or no.
        if (!reader.isEmpty())
            QVERIFY2(readWithRecordReader(reader, json), qPrintable(reader));
    }
};

void RoutesTest::everyOperationAnswers_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("expect");
    QTest::addColumn<QString>("reader");
    // Arguments in order: test name, method, path, body, status, expect, reader. An empty expect
    // or reader skips that check, so a row with both empty tests only the two statuses and the
    // message.
    const auto row = [](const char* name, const char* method, const char* path, const char* body,
                        int status, const char* expect, const char* reader) {
        QTest::newRow(name) << QByteArray(method) << QString::fromUtf8(path) << QByteArray(body)
                            << status << QString::fromLatin1(expect) << QString::fromLatin1(reader);
    };
    // Sign-in and account
    row("loginUser", "POST", "auth/signin",
        R"({"email":"budi.santoso@toko-contoh.test","password":"rahasia-demo-2"})", 200,
        "data/user_id", "login");
    // Ends the session; the verifyProfile row after it still works because init() signs in again.
    row("logout", "POST", "auth/logout", "", 200, "", "");
    row("verifyProfile", "GET", "auth/verify", "", 200, "data/tenant_id", "user");
    row("checkMigration", "GET", "auth/check-migrated", "", 200, "data/is_migrated", "");
    row("requestForgotPassword", "POST", "auth/reset-password",
        R"({"email":"budi.santoso@toko-contoh.test"})", 200, "", "");
    row("saveFCMToken", "POST", "auth/save_token",
        R"({"user_id":101,"fcm_token":"","device_id":"3f2a"})", 200, "", "");
    row("setPassword", "POST", "account/update-password?token=demo-reset-dewi",
        R"({"new_password":"Rahasia-Baru-9","confirm_password":"Rahasia-Baru-9"})", 200, "", "");
    // Conversations and messages
    row("getConversationList", "GET",
        "chat/session/"
        "list?pageSize=25&search=&status=&store_id=&view_id=&tags=&sentiment=&cursor=0&order_id",
        "", 200, "data/24/buyer_id", "conversationPage");
    // Index 49 asks for a full page of 50 messages, just as index 24 in the conversation list
    // above asks for a full page of 25.
    row("getHistoryConversation", "GET", "chat/session/90001/message/list?cursor=0&pageSize=50", "",
        200, "data/49/message_id", "messagePage");
    row("replyMessageToMarketPlace", "POST", "chat/session/90001/reply",
        R"({"buyer_id":90001,"content":"Siap kak","extra_info":null})", 200, "data/message_id",
        "message");
    // This row and the next two act on a message of the seller, whose id withSeedIds looks up when
    // the row runs.
    row("resendMessage", "POST", "chat/session/90001/resend/{ownMessage}", "", 200, "", "");
    row("editMessage", "PUT", "chat/session/90001/update/{ownMessage}",
        R"({"buyer_id":90001,"content":"Ralat kak","extra_info":null})", 200, "", "");
    row("deleteMessage", "DELETE", "chat/session/90001/{ownMessage}", "", 200, "", "");
    row("readMessage", "GET", "chat/session/90001/read_message", "", 200, "", "");
    row("unreadMessage", "GET", "chat/session/90001/unread_message", "", 200, "", "");
    // An empty list of buyers is valid here and must still answer 200.
    row("readChats", "POST", "chat/session/read_all", R"({"buyer_ids":[],"type":"bulk"})", 200, "",
        "");
    // Closing has to set a time: a closed_at that is present but null would fail.
    row("changeStatusChat", "POST", "chat/session/90001/status", R"({"is_closed":true})", 200,
        "data/closed_at", "statusChat");
    row("syncChatByBuyer", "POST", "chat/90001/sync", "", 200, "", "");
    row("syncChatGlobal", "POST", "chat/sync/conversation", "", 200, "", "");
    // The sentiment total is expected in this status reply too, not only in the sentiment count
    // below.
    row("monitorSyncChatGlobal", "GET", "chat/sync/conversation/status?tenant_id=tenant-demo-7", "",
        200, "data/total_negative_sentiment", "syncGlobal");
    row("getUnreadCount", "GET", "chat/metrics/unread-count", "", 200, "data/total_unread_message",
        "");
    row("getSentimentCount", "GET", "chat/metrics/sentiment-count", "", 200,
        "data/total_negative_sentiment", "");
    row("viewChat", "GET", "chat/stats", "", 200, "data/unassigned", "chatView");
    row("getAIChatAssist", "GET", "chat/session/90001/ai-chat-assist", "", 200, "data/0/content",
        "aiAssist");
    row("getAIChatSetting", "GET", "chat/session/90001/ai-chat-setting", "", 200, "data/template",
        "aiSetting");
    // Switching the assistant off must record who did it, so nonactive_ai_by may not be null in
    // the reply.
    row("updateAIChatSetting", "PUT", "chat/session/90001/ai-chat-setting", R"({"active":false})",
        200, "data/nonactive_ai_by", "aiSetting");
    row("getAttachmentPinned", "GET", "chat/session/90001/metadata", "", 200, "data/order/order_id",
        "pinned");
    // Tags and saved views
    row("getTags", "GET", "chat/tags?page=1&pageSize=25", "", 200, "data/11/tag_color", "tags");
    // A new tag is sent with a null tag_id, while editTag gives the id in both the path and the
    // body.
    row("addTag", "POST", "chat/tags/store",
        R"({"tag_id":null,"tag_name":"Prioritas","tag_code":"PR","tag_color":"FF0000"})", 200, "",
        "");
    row("editTag", "POST", "chat/tags/3/update",
        R"({"tag_id":3,"tag_name":"Reseller Resmi","tag_code":"RR","tag_color":"8E24AA"})", 200, "",
        "");
    row("deleteTag", "POST", "chat/tags/3/delete", "", 200, "", "");
    // Index 3 needs at least four views under share_to=me, each with its total_chat.
    row("getMyViews", "GET", "chat/views?share_to=me&page=1&pageSize=100", "", 200,
        "data/3/total_chat", "views");
    // One body serves both creating and updating a view. It is shared with a group, so group_id is
    // set and agent_id is null.
    const char* view =
        R"({"view_name":"Komplain Pagi","share_to_other":false,"message_resolved":false,"message_opened":false,"group_id":3,"agent_id":null,"share_to":"group"})";
    row("addMyView", "POST", "chat/views", view, 200, "", "");
    row("updateMyView", "PUT", "chat/views/2", view, 200, "", "");
    row("deleteMyView", "DELETE", "chat/views/2", "", 200, "", "");
    // Buyers
    row("getProfile", "GET", "buyer/90001/profile", "", 200, "data/phone_number", "profile");
    row("updateTag", "POST", "buyer/90001/set-tag", R"({"tag":1,"group_id":1,"agent_id":102})", 200,
        "data/tag_buyer/tag_name", "tagResponse");
    // Orders, products, vouchers and stickers
    row("getOrders", "GET", "order/{orderStore}/{orderBuyer}/list?q&page=1&page_size=25", "", 200,
        "data/0/order_id", "orders");
    // All three placeholders are filled from the same seeded order. The id arrives encoded and
    // must be matched as a single segment.
    row("getDetailOrder", "GET", "order/{orderStore}/{orderBuyer}/{order}", "", 200,
        "data/current_step/order_status", "orderDetail");
    // Index 24 asks for a full first page of 25 products.
    row("getProducts", "GET", "product/501/list?q&page=1&pageSize=25", "", 200,
        "data/24/product_id", "products");
    // A POST that only reads: the filters and the paging come in the body, where a null q stands
    // for no search text.
    row("getVouchers", "POST", "channel/list/voucher",
        R"({"channel_id":128,"store_id":501,"status":"ongoing","q":null,"page":1,"pageSize":25})",
        200, "data/0/voucher_code", "vouchers");
    row("getStickers", "GET", "sticker/64", "", 200, "data/0/sticker_url", "stickers");
    // Stores and channels
    row("getChannelStores", "GET",
        "channel/user/mp?search=&channel_type=&page=1&pageSize=25&channel_id=&status=", "", 200,
        "data/9/store_id", "stores");
    // The groups hold their stores in a nested tenant_channels array, so the path steps through
    // two arrays before it reaches a store.
    row("getChannelsByGroup", "GET", "channel/list/group?channel_type=MARKETPLACE", "", 200,
        "data/0/tenant_channels/0/store_id", "channels");
    row("changeStatusStore", "PUT", "channel/user/mp/502", R"({"status":false})", 200, "", "");
    row("getTotalChannelIssue", "GET", "channel/status_count/128", "", 200, "data/total_channel",
        "");
    // The value sought is total at the top level of the reply, beside data, because valueAt starts
    // at the root.
    row("getStoresIssue", "GET", "channel/list/store/issue", "", 200, "total", "stores");
    row("getIntegrateChannel", "GET", "channel/tokopedia_integrations", "", 200,
        "data/0/integration_id", "integrations");
    row("getOmnichannelStores", "GET", "channel/pelnari?channel_id=64", "", 200, "data/0/store_id",
        "omnichannel");
    row("connectOmnichannelStore", "POST", "channel/pelnari/connect", R"({"store_id":9102})", 200,
        "", "");
    row("getTtsStoresIssue", "GET", "channel/tts/list?page=1&pageSize=25", "", 200,
        "data/0/is_integrated_chat", "tts");
    row("syncTtsStoresIssue", "POST", "channel/pelnari/integration/tts", R"({"store_ids":[802]})",
        200, "", "");
    // Marketplace authorisation
    row("getConnectLazada", "POST", "marketplace/private/lazada/auth",
        R"({"shop_name":"Toko Baru","email":"toko@mail.example","platform":"windows"})", 200,
        "data/url", "");
    row("getConnectShopee", "GET", "marketplace/private/shopee/auth?platform=windows", "", 200,
        "data/url", "");
    row("getConnectTikTok", "GET", "marketplace/private/tiktok/auth?platform=windows", "", 200,
        "data/url", "");
    // The three rows above must return data/url, whereas this one names no value, because the shop
    // data is already in the body.
    row("getConnectTokopedia", "POST", "marketplace/private/tokopedia/auth",
        R"({"shop_name":"Toko Tenun","shop_id":"778899","integrate_type":1,"shop_type":"power_merchant","platform":"windows"})",
        200, "", "");
    // The last path segment of the four refresh rows is a store id, each under the path of its own
    // marketplace.
    row("refreshTokenLazada", "GET", "marketplace/private/lazada/refresh_token/701", "", 200, "",
        "");
    row("refreshTokenShopee", "GET", "marketplace/private/shopee/refresh_token/603", "", 200, "",
        "");
    row("refreshTokenTokopedia", "GET", "marketplace/private/tokopedia/refresh_token/503", "", 200,
        "", "");
    row("refreshTokenTikTok", "GET", "marketplace/private/tiktok/refresh_token/802", "", 200, "",
        "");
    // AI chat assistant
    const char* prompt =
        R"({"id":null,"content":null,"title":"Asisten Sepatu","store_ids":[603],"mode_auto_reply":true,"mode_assist_only":false,"fallback":["admin"],"schedule_days":[1,2,3],"schedule_start_time":"08:00","schedule_end_time":"17:00","is_24_hours":false,"regular_shipping_time":"15:00","instant_shipping":false,"instant_shipping_time":null,"sameday_shipping":false,"sameday_shipping_time":null,"holiday_shipping":false,"product_recommendation":true,"holiday_shipping_days":null,"custom_instructions":null,"charts":null})";
    row("getChatAssistants", "GET", "ai/templates?q&page=1&pageSize=25", "", 200,
        "data/0/stores/0/store_id", "assistants");
    row("getDetailChatAssistant", "GET", "ai/template/1", "", 200, "data/charts/0/description",
        "assistant");
    row("createChatAssistant", "POST", "ai/template", prompt, 200, "data/id", "assistant");
    // The path has no id; the body's id picks the assistant. Only some of the fields are sent, yet
    // the reply must still satisfy the full assistant reader.
    row("updateChatAssistant", "PUT", "ai/template",
        R"({"id":1,"title":"Asisten Batik","store_ids":[501],"mode_auto_reply":false,"mode_assist_only":true})",
        200, "data/updated_at", "assistant");
    row("deleteChatAssistant", "POST", "ai/template/bulk-remove", R"({"ids":[2]})", 200, "", "");
    // One message goes in, with the provisional id -1 and a null created_at. Index 1 needs at
    // least two in the reply, so an answer has to follow the question.
    row("sendMessageToAI", "POST", "ai/preview/send-message",
        R"({"id":1,"content":[{"id":-1,"content":"Kapan pesanan dikirim?","role":"user","status":"sending","created_at":null,"error_message":null}],"title":"Asisten","regular_shipping_time":"15:00"})",
        200, "data/messages/1/content", "aiMessages");
    // Uses the marker, so everyOperationAnswers sends a picture form here and not this text.
    row("uploadImageChartToText", "POST", "ai/chart/image-to-text", multipartBody, 200,
        "data/sizeChartInText", "chart");
    // Quick replies and categories
    const char* quick =
        R"({"template_name":"Cek Resi","category_id":3,"content":"Resi bisa dicek ya kak","shortcut_code":"/cekresi","group_id":null,"image":null,"share_to":"all","created_by":"dewi.lestari@toko-contoh.test"})";
    // Category -1 appears in the path as well as the query, and must still list at least one
    // template.
    row("getQuickReplyListByCategory", "GET",
        "quick-reply/category/-1?category_id=-1&search=&page=1&pageSize=25", "", 200,
        "data/0/shortcut_code", "quickReplies");
    // The reply is grouped: its rows are categories, so category_name is checked and not a
    // shortcut.
    row("getShortcuts", "GET", "quick-reply/shortcut-code?category_id=0&search=&page=1&pageSize=50",
        "", 200, "data/0/category_name", "shortcuts");
    row("addQuickReply", "POST", "quick-reply/create", quick, 200, "data/fr_id", "quickReply");
    row("editQuickReply", "PUT", "quick-reply/update/1", quick, 200, "data/updated_at",
        "quickReply");
    row("deleteQuickReply", "DELETE", "quick-reply/1", "", 200, "", "");
    row("getCategoryList", "GET", "category_chat?page=1&pageSize=25&search=", "", 200,
        "data/5/category_name", "categories");
    row("addCategory", "POST", "category_chat", R"({"category_name":"Garansi"})", 200,
        "data/category_id", "category");
    row("editCategory", "PUT", "category_chat/1", R"({"category_name":"Sapaan"})", 200,
        "data/is_active", "category");
    // The one row that expects a refusal. The JSON must carry 400 as well and still give a message
    // string.
    row("deleteCategory with templates", "DELETE", "category_chat/1", "", 400, "", "");
    // Auto replies
    const char* rule =
        R"({"channel_id":128,"store_id":502,"max_response_time":null,"frequency_period":null,"content":"Halo kak, kami segera membalas","image":null,"share_to":"all","group_id":null,"type_reply":"responder","agent_id":null})";
    // Index 9 needs at least ten responder rules with the store and channel filters empty.
    row("getAutoReplyByTypeReply", "GET",
        "autoreply?store_id=&channel_id=&type_reply=responder&search=&page=1&pageSize=25", "", 200,
        "data/9/auto_reply_id", "autoReplies");
    row("addAutoReply", "POST", "autoreply", rule, 200, "", "");
    row("updateAutoReply", "PUT", "autoreply/2", rule, 200, "", "");
    row("changeStatusAutoReplyById", "PUT", "autoreply/status/1", R"({"is_active":false})", 200, "",
        "");
    row("deleteAutoReplyById", "DELETE", "autoreply/1", "", 200, "", "");
    // The path has the same shape as deleteAutoReplyById, so "remove" must reach its own route and
    // not be taken for an id. The ids travel in the body of a DELETE.
    row("deleteMultiAutoReply", "DELETE", "autoreply/remove", R"({"ids":[2,3]})", 200, "", "");
    // Users, agents and settings
    row("getAgents", "GET", "user/list?page=1&pageSize=25&search=&group_id=&role_id=", "", 200,
        "data/11/users_groups", "users");
    // The request gives only the group's number; the reply must already contain that group's name.
    row("addAgent", "POST", "user/create",
        R"({"email":"lina.baru@toko-contoh.test","name":"Lina","role_id":4,"group_id":[1]})", 200,
        "data/users_groups/0/group_name", "user");
    // The path holds no user id, so the e-mail address in the body tells which agent is meant. The
    // role is sent as a number and has to come back with its name.
    row("editAgent", "PUT", "user/update",
        R"({"email":"rina.marlina@toko-contoh.test","name":"Rina M.","role_id":3,"group_id":[2]})",
        200, "data/role_name", "user");
    row("deleteAgent", "DELETE", "user/delete", R"({"ids":[112]})", 200, "", "");
    row("resendEmailVerificationAgent", "POST", "user/resend_verification",
        R"({"email":"nanda.kurnia@toko-contoh.test"})", 200, "", "");
    row("changePassword", "PUT", "user/password_change",
        R"({"old_password":"rahasia-demo-1","new_password":"Rahasia-Baru-9","confirm_password":"Rahasia-Baru-9"})",
        200, "", "");
    row("updateProfile", "PUT", "user/profile/update", R"({"name":"Dewi L.","picture":""})", 200,
        "", "");
    row("finishOnBoarding", "POST", "user/finish_onboarding", "", 200, "", "");
    // The ringtone lies one level deeper here, under data/setting, than in the body that writes it
    // in the next row.
    row("getUserSettings", "GET", "user/setting/detail", "", 200, "data/setting/ringtone",
        "settings");
    row("updateUserSettingRingtone", "POST", "user/setting/ringtone", R"({"ringtone":"sound_3"})",
        200, "", "");
    // Groups
    const char* group =
        R"({"group_name":"Tim Promo","description":"Kampanye","agent_id":[104],"store_id":[602]})";
    row("getGroups", "GET", "groups?page=1&pageSize=25", "", 200, "data/0/group_stores/0/store_id",
        "groups");
    row("addGroup", "POST", "groups/create", group, 200, "", "");
    row("updateGroup", "PUT", "groups/1", group, 200, "", "");
    row("deleteGroup", "DELETE", "groups/5", "", 200, "", "");
    row("deleteMultipleGroup", "POST", "groups/remove", R"({"ids":[4,5]})", 200, "", "");
    // Takes agents out of the group by id and leaves the group itself, unlike the two delete rows
    // above.
    row("removeAgentFromGroup", "POST", "groups/1/remove-agent", R"({"agent_ids":[104]})", 200, "",
        "");
    // Files, versions and features
    row("uploadImage", "POST", "storage/upload", multipartBody, 200, "data", "");
    row("getVersionList", "GET", "changelogs?page=1&pageSize=100&platform=desktop", "", 200,
        "data/4/binary_url", "versions");
    // active_features is a list, so the path ends in an index: at least one feature must be
    // switched on, and the entry itself may not be null.
    row("getFeatureFlag", "GET", "features/tenant", "", 200, "data/active_features/0", "features");
}

PELNARI_TEST(RoutesTest)
#include "test_routes.moc"
