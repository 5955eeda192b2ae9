/*
 * Checks how arguments turn into requests by looking at what a fake backend recorded. One table
 * lists calls that must be sent, with the exact method, encoded path and query; a second lists
 * calls that must be refused before anything is sent. Both are walked by index, and a test starts
 * with a new signed-in fixture. Paging is tested through the replies instead, since a wrong key
 * shows in the page that comes back. The fixed routes are compared as encoded text, with no
 * request at all.
 */
#include "core/exceptions/argument_error.h"
#include "feature/data/remote/api_service.h"
#include "feature/data/remote/api_url.h"
#include "feature/domain/entities/auto_reply/auto_reply_responder_rescuer_param.h"
#include "feature/domain/entities/conversation/conversation_param.h"
#include "feature/domain/entities/group/group_param.h"
#include "feature/domain/entities/message/messages_param.h"
#include "feature/domain/entities/order/order_detail_param.h"
#include "feature/domain/entities/order/order_param.h"
#include "feature/domain/entities/product/product_param.h"
#include "feature/domain/entities/quick_reply/quick_reply_list_param.h"
#include "feature/domain/entities/quick_reply/quick_reply_param.h"
#include "feature/domain/entities/store/change_status_param.h"
#include "feature/domain/entities/tag/create_tag_param.h"
#include "feature/domain/entities/user/set_password_param.h"
#include "feature/domain/entities/view/view_item_entity.h"
#include "support/http_fixture.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

using Call = std::function<QCoro::Task<QJsonObject>(ApiService&)>;

// Path and query are kept in their encoded form, the query without its "?". They are compared as
// text, so the order of the parameters counts.
struct Sent {
    QByteArray method;
    QString path;
    QByteArray query;
};

// Ids and tokens from outside, and ids the app makes up when it has none.
const QList<std::pair<QByteArray, std::pair<Call, Sent>>>& sendingCases() {
    static const QList<std::pair<QByteArray, std::pair<Call, Sent>>> cases{
        {"order id with / ? & % #",
         {[](ApiService& api) {
              // The id must remain one path segment. Its slash becomes %2F, "?" becomes %3F and
              // "#" becomes %23; left raw, they would add a segment, start the query or start the
              // fragment. The percent sign itself becomes %25, so that "%E" is not taken for an
              // escape.
              return api.getDetailOrder(OrderDetailParam{u"A/B?C&D%E#F"_s, 501, 90001});
          },
          {"GET", u"order/501/90001/A%2FB%3FC%26D%25E%23F"_s, ""}}},
        {"reset token with & = ? % /",
         {[](ApiService& api) {
              // The token travels in the query. Unencoded, "a&b=c" would break into token=a and a
              // second parameter b=c.
              return api.setPassword(SetPasswordParam{u"baru"_s, u"baru"_s, u"a&b=c?d%/e"_s});
          },
          {"POST", u"account/update-password"_s, "token=a%26b%3Dc%3Fd%25%2Fe"}}},
        {"tenant id with & =",
         {[](ApiService& api) { return api.monitorSyncChatGlobal(u"t&x=1"_s); },
          {"GET", u"chat/sync/conversation/status"_s, "tenant_id=t%26x%3D1"}}},
        // Nobody signed in: the value is empty, and the key still goes out.
        {"empty tenant id",
         {[](ApiService& api) { return api.monitorSyncChatGlobal(QString()); },
          {"GET", u"chat/sync/conversation/status"_s, "tenant_id="}}},
        {"search and order id with & = /",
         {[](ApiService& api) {
              // A space is sent as %20 and not as "+". The store ids go out as one bracketed text,
              // "[501, 601]", whose comma and space are encoded too. Filters left unset, such as
              // status and tags, still send their key with an empty value.
              ConversationParam param;
              param.search = u"kaos & celana=murah"_s;
              param.storeIds = QStringList{u"501"_s, u"601"_s};
              param.orderId = u"INV/1"_s;
              return api.getConversationList(param);
          },
          {"GET", u"chat/session/list"_s,
           "pageSize=25&search=kaos%20%26%20celana%3Dmurah&status=&store_id=%5B501%2C%20601%5D&"
           "view_id=&tags=&sentiment=&cursor=0&order_id=INV%2F1"}}},
        {"tag without id",
         {[](ApiService& api) {
              return api.editTag(CreateTagParam{{}, u"Baru"_s, {}, {}});
          },
          {"POST", u"chat/tags/-1/update"_s, ""}}},
        {"group without id",
         {[](ApiService& api) {
              return api.updateGroup(GroupParam{{}, u"Tim"_s, {}, {}, {}});
          },
          {"PUT", u"groups/-1"_s, ""}}},
        {"store without id",
         {[](ApiService& api) {
              // The empty optional becomes 0 in the path here, not -1.
              return api.changeStatusStore(ChangeStatusParam{{}, true});
          },
          {"PUT", u"channel/user/mp/0"_s, ""}}},
        {"quick reply without id",
         {[](ApiService& api) { return api.editQuickReply(QuickReplyParam()); },
          {"PUT", u"quick-reply/update/0"_s, ""}}},
        {"order message without order id",
         {[](ApiService& api) {
              // Here the caller passes "-1" as the order id, and it goes out as it is. An id that
              // is empty is refused instead, as the second table shows.
              return api.getDetailOrder(OrderDetailParam{u"-1"_s, 501, 90001});
          },
          {"GET", u"order/501/90001/-1"_s, ""}}},
        {"message without id",
         {[](ApiService& api) { return api.resendMessage(90001, -1); },
          {"POST", u"chat/session/90001/resend/-1"_s, ""}}},
        {"every category",
         {[](ApiService& api) { return api.getQuickReplyListByCategory(QuickReplyListParam()); },
          {"GET", u"quick-reply/category/-1"_s, "category_id=-1&search=&page=1&pageSize=25"}}},
    };
    return cases;
}

// Unlike the tag or group calls above, these have no substitute for a missing id and must throw.
const QList<std::pair<QByteArray, Call>>& refusedCases() {
    static const QList<std::pair<QByteArray, Call>> cases{
        {"view without id", [](ApiService& api) { return api.updateMyView(ViewItemEntity()); }},
        {"auto reply without id",
         [](ApiService& api) { return api.updateAutoReply(AutoReplyResponderRescuerParam()); }},
        {"empty order id",
         [](ApiService& api) {
             // With an empty order id the path would end in a bare "order/501/90001/", with
             // nothing to name the order.
             return api.getDetailOrder(OrderDetailParam{{}, 501, 90001});
         }},
    };
    return cases;
}

} // namespace

// What the endpoints make of awkward arguments, checked on what the backend receives.
class EndpointRulesTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<HttpFixture> m_fx;
    std::unique_ptr<ApiService> m_api;

private slots:
    void init() {
        m_fx = std::make_unique<HttpFixture>();
        m_fx->signIn();
        m_api = std::make_unique<ApiService>(*m_fx->client);
    }
    void cleanup() {
        // The service uses the fixture's client, so it is released before the fixture.
        m_api.reset();
        m_fx.reset();
    }

    void dataStaysInItsPlaceAndMadeUpIdsGoOut_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < sendingCases().size(); ++i)
            QTest::newRow(sendingCases()[i].first.constData()) << i;
    }
    void dataStaysInItsPlaceAndMadeUpIdsGoOut() {
        QFETCH(int, index);
        // The names refer into the static table, so nothing is copied and both stay valid across
        // the await.
        const auto& [call, expected] = sendingCases().at(index).second;
        // Whatever the backend answers: only what it received counts here.
        try {
            (void)awaitTask(call(*m_api));
        } catch (const ServerException&) {
        }
        // The sign-in in init leaves nothing in the record, so this counts the call's own
        // requests; a retry or a second call would show here.
        QCOMPARE(m_fx->backend.requests().size(), 1);
        const RecordedRequest& sent = m_fx->backend.requests().first();
        QCOMPARE(sent.method, expected.method);
        // The path is compared still encoded: once decoded, %2F and a real slash would look the
        // same.
        QCOMPARE(sent.encodedPath, expected.path);
        QCOMPARE(sent.query, expected.query);
        // Matters for the reset token "a&b=c?d%/e": it belongs in the query and must not be
        // repeated raw in the body. The other rows hold no such text.
        QVERIFY(!sent.body.contains("a&b"));
    }

    void idlessCallsAreRefusedUnsent_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < refusedCases().size(); ++i)
            QTest::newRow(refusedCases()[i].first.constData()) << i;
    }
    void idlessCallsAreRefusedUnsent() {
        QFETCH(int, index);
        // The exception may surface when the task is awaited, so the await is part of the checked
        // expression.
        QVERIFY_THROWS_EXCEPTION(ArgumentError, awaitTask(refusedCases().at(index).second(*m_api)));
        // An error alone would not prove the refusal came in time; the empty record shows that the
        // backend was not reached.
        QVERIFY(m_fx->backend.requests().isEmpty());
    }

    // Orders spell their page size "page_size", every other list "pageSize"; the backend
    // pages by the key it knows, so a wrong spelling shows as a wrong page.
    void eachListNamesItsPageSizeAsTheBackendReadsIt() {
        // The last two values are page and page size, so this asks for page 1 with one order on
        // it.
        const QJsonObject first = awaitTask(m_api->getOrders(OrderParam{90001, 501, {}, 1, 1}));
        QCOMPARE(first.value("data"_L1).toArray().size(), 1);
        // The backend reports the size it used, which shows that it understood the key and did not
        // fall back on a size of its own.
        QCOMPARE(first.value("page_size"_L1).toInt(), 1);
        const QJsonObject last = awaitTask(m_api->getOrders(OrderParam{90001, 501, {}, 2, 1}));
        QCOMPARE(last.value("data"_L1).toArray().size(), 1);
        // The fixture holds two orders for this buyer and store, and at one per page that makes
        // two pages.
        QCOMPARE(last.value("total_page"_L1).toInt(), 2);
        // Guards against a page number that is ignored: both replies would then hold one order,
        // but the same one.
        QVERIFY(last.value("data"_L1).toArray().first() !=
                first.value("data"_L1).toArray().first());

        // Page 2 at three per page covers the products 4 to 6, so the next offset is 2 * 3 = 6. A
        // page size that was not understood would change both numbers.
        const QJsonObject products = awaitTask(m_api->getProducts(ProductParam{501, {}, 2, 3}));
        QCOMPARE(products.value("data"_L1).toArray().size(), 3);
        QCOMPARE(products.value("next_offset"_L1).toInt(), 6);
    }

    void fixedRoutesCarryTheirOwnQuery() {
        // The connect routes name the platform "windows", while the version list asks for
        // "desktop"; the two are not interchangeable.
        QCOMPARE(ApiUrl::urlGetConnectShopee().encoded(),
                 QByteArray("marketplace/private/shopee/auth?platform=windows"));
        QCOMPARE(ApiUrl::urlConnectTikTok().encoded(),
                 QByteArray("marketplace/private/tiktok/auth?platform=windows"));
        QCOMPARE(ApiUrl::urlAppVersionList().encoded(),
                 QByteArray("changelogs?page=1&pageSize=100&platform=desktop"));
        // A negative id is written into the path as it stands, minus sign included, with no
        // substitute.
        QCOMPARE(ApiUrl::urlDeleteMessage(-3, 7).encoded(), QByteArray("chat/session/-3/7"));
    }
};

PELNARI_TEST(EndpointRulesTest)
#include "test_endpoint_rules.moc"
