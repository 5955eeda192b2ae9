/*
 * Checks that RemoteDataSource turns the replies of a seeded fake backend into the right records.
 * init() builds a new RemoteFixture before each test slot and cleanup() drops it, so an agent
 * added or a chat closed in one slot is not seen by the next. Within a slot the order counts: some
 * calls use ids that earlier replies gave, or read back what an earlier call wrote. The secret
 * store is separate from the backend: its reply and its failure are set on the fixture's vault.
 */
#include "feature/domain/entities/ai_assist/ai_chat_setting_entity.h"
#include "feature/domain/entities/ai_assist/ai_chat_setting_param.h"
#include "feature/domain/entities/attachment/attachment_pinned_entity.h"
#include "feature/domain/entities/chat_assistant/ai_message_entity.h"
#include "feature/domain/entities/chat_assistant/chart_image_entity.h"
#include "feature/domain/entities/chat_assistant/chat_assistant_detail_entity.h"
#include "feature/domain/entities/chat_assistant/prompt_ai_param.h"
#include "feature/domain/entities/conversation/conversation_list_response.h"
#include "feature/domain/entities/conversation/conversation_param.h"
#include "feature/domain/entities/feature_flag/feature_flag_entity.h"
#include "feature/domain/entities/message/close_chat_param.h"
#include "feature/domain/entities/message/message_entity.h"
#include "feature/domain/entities/message/message_list_response.h"
#include "feature/domain/entities/message/messages_param.h"
#include "feature/domain/entities/message/reply_message_param.h"
#include "feature/domain/entities/message/status_chat_response_entity.h"
#include "feature/domain/entities/order/order_detail_entity.h"
#include "feature/domain/entities/order/order_detail_param.h"
#include "feature/domain/entities/product/product_data.h"
#include "feature/domain/entities/product/product_param.h"
#include "feature/domain/entities/profile/buyer_profile_entity.h"
#include "feature/domain/entities/profile/profile_param.h"
#include "feature/domain/entities/quick_reply/category_entity.h"
#include "feature/domain/entities/quick_reply/category_param.h"
#include "feature/domain/entities/quick_reply/quick_reply_entity.h"
#include "feature/domain/entities/quick_reply/quick_reply_param.h"
#include "feature/domain/entities/settings/settings_entity.h"
#include "feature/domain/entities/store/connect_lazada_param.h"
#include "feature/domain/entities/store/store_issue_entity.h"
#include "feature/domain/entities/sync/sync_global_entity.h"
#include "feature/domain/entities/tag/tag_response_entity.h"
#include "feature/domain/entities/upload/upload_image_param.h"
#include "feature/domain/entities/user/agent_popup_param.h"
#include "feature/domain/entities/user/login_entity.h"
#include "feature/domain/entities/user/login_param.h"
#include "feature/domain/entities/user/user_entity.h"
#include "feature/domain/entities/vault/vault_response.h"
#include "feature/domain/entities/view/chat_view_entity.h"
#include "feature/domain/entities/voucher/voucher_param.h"
#include "feature/domain/entities/voucher/voucher_response_entity.h"
#include "remote_fixture.h"
#include "seed_ids.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

using seed::buyerId;
using seed::storeId;

// addAgent() and editAgent() get the same name, role and group from here and differ in the email
// alone, so the caller's address is what tells the two records apart.
AgentPopupParam agent(const QString& email) {
    AgentPopupParam agent;
    agent.email = email;
    agent.name = u"Rina Putri"_s;
    agent.roleId = 3;
    agent.groupIds = {1};
    return agent;
}

// No id asks for a new assistant; an id names the one to change. The assistant test first passes
// std::nullopt to createChatAssistant(), then the id from that reply to updateChatAssistant().
PromptAIParam assistant(std::optional<qint64> id) {
    PromptAIParam param;
    param.id = id;
    param.title = u"Asisten Batik"_s;
    param.storeIds = QList<qint64>{storeId};
    param.regularShippingTime = u"16:00"_s;
    return param;
}

// Extends assistant(1) with a conversation of one message. Only the message's content is set; its
// other fields keep their defaults.
PromptAIParam previewQuestion() {
    PromptAIParam param = assistant(1);
    AIMessageEntity question;
    question.content = u"Ada ukuran XL kak?"_s;
    param.content = QList<AIMessageEntity>{question};
    return param;
}

// frId is left unset, which suits a template that does not exist yet. For an edit the caller takes
// a second copy and fills in the frId from the reply to addQuickReply().
QuickReplyParam greeting() {
    QuickReplyParam param;
    param.templateName = u"Salam pembuka"_s;
    param.categoryId = 1;
    param.content = u"Halo kak, ada yang bisa kami bantu?"_s;
    param.shortcutCode = u"/SALAM"_s;
    param.createdBy = u"dewi.lestari@toko-contoh.test"_s;
    return param;
}

} // namespace

// The records each operation reads from the fake backend's real replies on its seeded world.
class RemoteRecordsTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<RemoteFixture> m_fx;
    // The reference belongs to the current fixture, so it must not be kept past cleanup().
    RemoteDataSource& remote() { return m_fx->remote; }

private slots:
    void init() { m_fx = std::make_unique<RemoteFixture>(); }
    void cleanup() { m_fx.reset(); }

    void signInAndAccount() {
        const LoginEntity login =
            awaitTask(remote().loginUser(LoginParam{seedEmail(), seedPassword()}));
        // value_or() turns an absent token into an empty text, so an absent and an empty token
        // fail the same check.
        QVERIFY(!login.token.value_or(QString()).isEmpty());
        QVERIFY(!login.refreshToken.value_or(QString()).isEmpty());
        QCOMPARE(login.data->email, seedEmail());
        QCOMPARE(awaitTask(remote().verifyUser()).email, seedEmail());
        QCOMPARE(awaitTask(remote().checkMigration()), true);

        const SettingsEntity settings = awaitTask(remote().getUserSettings());
        QCOMPARE(settings.ringtone, u"sound_2"_s);
        QCOMPARE(settings.enterToSendMessage, true);

        const std::optional<UserEntity> added =
            awaitTask(remote().addAgent(agent(u"rina.putri@toko-contoh.test"_s)));
        // QVERIFY leaves the slot when it fails, so the reads through added-> below are reached
        // only when there is a value.
        QVERIFY(added.has_value());
        QCOMPARE(added->email, u"rina.putri@toko-contoh.test"_s);
        QCOMPARE(added->name, u"Rina Putri"_s);
        const std::optional<UserEntity> edited =
            awaitTask(remote().editAgent(agent(u"sari.wulandari@toko-contoh.test"_s)));
        QCOMPARE(edited->email, u"sari.wulandari@toko-contoh.test"_s);
    }

    void conversationsAndMessages() {
        const FakeWorld& world = m_fx->http.backend.world();
        const ConversationListResponse inbox =
            awaitTask(remote().getConversationList(ConversationParam()));
        // A default ConversationParam is expected to give one page of at most 25 rows: a world of
        // 40 conversations gives 25, a world of 12 gives 12. The explicit type puts the int 25 and
        // the container's size into one type.
        QCOMPARE(inbox.data->size(), qMin<qsizetype>(25, world.conversations.rows().size()));
        QVERIFY(inbox.hasMore.has_value());

        const MessageListResponse history =
            awaitTask(remote().getHistoryConversation(MessagesParam{buyerId, 0, 50}));
        QVERIFY(!history.data->isEmpty());

        ReplyMessageParam reply;
        reply.buyerId = buyerId;
        reply.content = u"Siap kak, stok masih ada"_s;
        const MessageEntity sent = awaitTask(remote().replyMessageToMarketPlace(reply));
        QCOMPARE(sent.content, u"Siap kak, stok masih ada"_s);
        // The backend chooses the message id, so only its presence can be checked, while the text
        // must come back as it was sent.
        QVERIFY(sent.messageId.has_value());

        const StatusChatResponseEntity closed =
            awaitTask(remote().changeStatusChat(CloseChatParam{buyerId, true}));
        QCOMPARE(closed.buyerId, buyerId);
        QCOMPARE(closed.isClosed, true);

        // The expected counts come from the backend's own rows and not from fixed numbers, so a
        // change of the seed needs no change here.
        qint64 unread = 0;
        qint64 negative = 0;
        for (const QJsonObject& row : world.conversations.rows()) {
            // toInteger() gives 0 for a missing count, so such a row adds nothing: rows of 2, none
            // and 3 sum to 5.
            unread += row.value("unread_message_count"_L1).toInteger();
            // The comparison is a bool, added as 1 for a negative row and as 0 for another, so
            // this counts rows.
            negative += row.value("sentiment"_L1).toString() == "negative"_L1;
        }
        // Wrapping the sum gives it the type the operation returns. An empty optional then fails
        // even when the sum is 0.
        QCOMPARE(awaitTask(remote().getUnreadCount()), std::optional(unread));
        QCOMPARE(awaitTask(remote().getSentimentCount()), std::optional(negative));

        QCOMPARE(
            awaitTask(remote().updateAIChatSetting(AIChatSettingParam{true, buyerId})).isAiActive,
            true);
        // A separate request for the same buyer checks what the backend now holds, not just the
        // reply to the update.
        QCOMPARE(awaitTask(remote().getAIChatSetting(buyerId)).isAiActive, true);
        QVERIFY(awaitTask(remote().viewChat()).totalChat.has_value());
        (void)awaitTask(remote().monitorSyncChatGlobal(u"tenant-demo-7"_s));
        (void)awaitTask(remote().getAttachmentPinned(buyerId));
    }

    void buyersOrdersAndProducts() {
        QCOMPARE(awaitTask(remote().getProfile(buyerId)).buyerId, buyerId);
        const TagResponseEntity tagged =
            awaitTask(remote().updateTag(ProfileParam{buyerId, 2, 1, 103}));
        // The 2 passed as the second value above is the tag id that must return. The type is
        // spelled out because std::optional(2) would be an optional<int>.
        QCOMPARE(tagged.tagBuyer->tagId, std::optional<qint64>(2));

        // Marketplace order ids hold "/".
        const QString orderId = u"INV/20240601/MPL/3651470001"_s;
        const OrderDetailEntity order =
            awaitTask(remote().getOrderDetail(OrderDetailParam{orderId, storeId, buyerId}));
        // Equality on the whole id shows that its three slashes came through the request and the
        // reply.
        QCOMPARE(order.orderId, orderId);

        const ProductData products =
            awaitTask(remote().getProducts(ProductParam{storeId, std::nullopt, 1, 25}));
        QVERIFY(!products.data.isEmpty());
        VoucherParam vouchers;
        // 128 is the Tokopedia channel, the same id that the store test below counts issues for.
        vouchers.channelId = 128;
        vouchers.storeId = storeId;
        vouchers.status = u"ongoing"_s;
        QVERIFY(!awaitTask(remote().getVouchers(vouchers)).data->isEmpty());
    }

    // The seed has three stores whose authorisation expired, one of them on Tokopedia (128).
    void storesAndAuthorisation() {
        const StoreIssueEntity issue = awaitTask(remote().getStoresIssue());
        QCOMPARE(issue.total, 3);
        QList<qint64> ids;
        // A store without an id enters the list as -1, so the comparison below fails on it instead
        // of passing over the entry.
        for (const ChannelStoreEntity& store : issue.data)
            ids.append(store.storeId.value_or(-1));
        // The extra parentheses keep the macro from splitting the braced list at its commas. The
        // comparison covers the order of the stores as well as their ids.
        QCOMPARE(ids, (QList<qint64>{503, 603, 802}));
        QCOMPARE(awaitTask(remote().getTotalChannelIssue(128)), std::optional<qint64>(1));

        // Only the fixed front of each link is compared, up to the question mark; the query behind
        // it is left open.
        QVERIFY(awaitTask(remote().getConnectShopee())
                    .startsWith("https://seller.shopee.example/oauth/authorize?"_L1));
        QVERIFY(awaitTask(remote().getConnectTikTok())
                    .startsWith("https://seller.tiktok.example/oauth/authorize?"_L1));
        QVERIFY(awaitTask(remote().getConnectLazada(ConnectLazadaParam{
                              u"Elektronik Hemat"_s, u"hemat@toko-contoh.test"_s}))
                    .startsWith("https://seller.lazada.example/oauth/authorize?"_L1));
    }

    void assistantsAndTemplates() {
        QCOMPARE(awaitTask(remote().getDetailChatAssistant(1)).id, 1);
        const ChatAssistantDetailEntity made =
            awaitTask(remote().createChatAssistant(assistant(std::nullopt)));
        QCOMPARE(made.title, u"Asisten Batik"_s);
        QVERIFY(made.id > 0);
        // made.id feeds the update, so createChatAssistant() has to come first. The same id in the
        // reply means that the record was changed and not made anew.
        QCOMPARE(awaitTask(remote().updateChatAssistant(assistant(made.id))).id, made.id);
        const QList<AIMessageEntity> chat = awaitTask(remote().sendMessageToAI(previewQuestion()));
        QVERIFY(!chat.isEmpty());
        QVERIFY(!awaitTask(remote().uploadImageChartToText(m_fx->imagePath()))
                     .sizeChartInText.value_or(QString())
                     .isEmpty());

        const QuickReplyEntity added = awaitTask(remote().addQuickReply(greeting()));
        QCOMPARE(added.shortcutCode, u"/SALAM"_s);
        QuickReplyParam renamed = greeting();
        // Without the frId from the add, the edit would not say which template to rename.
        renamed.frId = added.frId;
        renamed.templateName = u"Salam hangat"_s;
        QCOMPARE(awaitTask(remote().editQuickReply(renamed)).templateName, u"Salam hangat"_s);

        // The new category goes out with id 0; the edit below uses the id that came back in the
        // reply.
        const CategoryEntity category =
            awaitTask(remote().addCategory(CategoryParam{0, u"Garansi"_s}));
        QCOMPARE(category.categoryName, u"Garansi"_s);
        QCOMPARE(awaitTask(remote().editCategory(CategoryParam{category.categoryId, u"Retur"_s}))
                     .categoryName,
                 u"Retur"_s);
    }

    void filesAndFeatures() {
        const QString url = awaitTask(remote().uploadImage(UploadImageParam{m_fx->imagePath()}));
        // The two texts are joined without a separator, so baseUrl() has to end in a slash for the
        // prefix to match.
        QVERIFY2(url.startsWith(m_fx->http.backend.baseUrl().toString() + "files/"_L1),
                 qPrintable(url));
        QCOMPARE(awaitTask(remote().getFeatureFlag()).companyName, u"PT Batik Nusantara Digital"_s);
    }

    // The secret store's whole reply is the record; its failures pass on as they are.
    void secretStore() {
        // The reply nests "data" twice, which the record mirrors as data->data. API_URL_CHAT is
        // read into apiUrlChat and request_id into requestId.
        m_fx->vault.body = QJsonObject{
            {"request_id"_L1, "req-1"_L1},
            {"data"_L1,
             QJsonObject{{"data"_L1, QJsonObject{{"API_URL_CHAT"_L1, "https://api.example/"_L1}}}}},
        };
        const VaultResponse vault = awaitTask(remote().getVaultData());
        QCOMPARE(vault.requestId, u"req-1"_s);
        QCOMPARE(vault.data->data->apiUrlChat, u"https://api.example/"_s);

        // The body set above stays in place, so the failure has to win over it.
        m_fx->vault.failure = ServerException(u"Failed get vault"_s, 403);
        try {
            (void)awaitTask(remote().getVaultData());
            // Reached only if the call returned normally. The handler takes ServerException alone,
            // so a failure converted to an unrelated type would not pass either.
            QFAIL("the secret store's failure must pass on");
        } catch (const ServerException& error) {
            QCOMPARE(error.message(), std::optional(u"Failed get vault"_s));
            QCOMPARE(error.statusCode(), std::optional(403));
        }
    }
};

// The class is defined in a .cpp file, so the .moc include that follows supplies the code for its
// Q_OBJECT; without it the program does not link.
PELNARI_TEST(RemoteRecordsTest)
#include "test_remote_records.moc"
