/*
 * Gives the remote data source replies that are incomplete, of the wrong kind or refused, and
 * checks which error or which default comes out. needyOperations() ties an operation's name to its
 * route and to a call; a test looks the entry up by name, sets a reply on the route with answer()
 * and runs the call. One fixture serves the whole class, with the backend's faults cleared before
 * each test row. Required parts end in a JsonTypeError that names the key, while optional ones
 * read as false, an empty optional, an empty list or a count of the rows.
 */
#include "core/exceptions/argument_error.h"
#include "core/exceptions/json_type_error.h"
#include "feature/domain/entities/chat_assistant/ai_message_entity.h"
#include "feature/domain/entities/chat_assistant/prompt_ai_param.h"
#include "feature/domain/entities/conversation/conversation_list_response.h"
#include "feature/domain/entities/conversation/conversation_param.h"
#include "feature/domain/entities/message/message_entity.h"
#include "feature/domain/entities/message/reply_message_param.h"
#include "feature/domain/entities/settings/settings_entity.h"
#include "feature/domain/entities/store/channel_store_entity.h"
#include "feature/domain/entities/store/store_issue_entity.h"
#include "feature/domain/entities/tag/create_tag_param.h"
#include "feature/domain/entities/upload/upload_image_param.h"
#include "feature/domain/entities/user/agent_popup_param.h"
#include "feature/domain/entities/user/user_entity.h"
#include "feature/domain/entities/view/view_item_entity.h"
#include "remote_fixture.h"
#include "seed_ids.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QJsonDocument>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs an operation for its effect on the reply only.
template <typename T>
QCoro::Task<> discard(QCoro::Task<T> task) {
    // The task is a by-value parameter, so it lives in this coroutine's frame while the await is
    // pending. An exception from the operation leaves through the co_await and still reaches the
    // test; only a successful result is dropped. That gives operations with different result types
    // one common signature.
    const T result = co_await std::move(task);
    (void)result;
}

// A part an operation needs, and the route whose reply it is read from.
struct NeedyOperation {
    // The key that needyIndex() searches for; the data rows refer to an entry by this text, so a
    // rename has to be made in both places.
    QByteArray name;
    QByteArray method;
    // A route pattern: placeholders such as {buyerId} stay in braces and are not filled in with
    // the id that the call uses.
    QString route;
    // Starts the operation and hands back its task, which the caller awaits. The data source must
    // outlive that task. The image path is there for uploadImage; the other entries ignore it.
    std::function<QCoro::Task<>(RemoteDataSource&, const QString& imagePath)> call;
};

ReplyMessageParam shortSellerReply() {
    ReplyMessageParam param;
    param.buyerId = seed::buyerId;
    param.content = u"Siap kak"_s;
    return param;
}

// The list is built on the first call and then shared, so references to its entries stay valid for
// the rest of the run.
const QList<NeedyOperation>& needyOperations() {
    using R = RemoteDataSource;
    using S = const QString&;
    // An entry holds the name, the HTTP method, the route pattern and the call, in the order of
    // NeedyOperation's fields. The method and route must be those the operation really requests,
    // or the canned reply is set on a route that the call does not touch.
    static const QList<NeedyOperation> operations{
        {"verifyUser", "GET", u"auth/verify"_s, [](R& r, S) { return discard(r.verifyUser()); }},
        {"checkMigration", "GET", u"auth/check-migrated"_s,
         [](R& r, S) { return discard(r.checkMigration()); }},
        {"getUserSettings", "GET", u"user/setting/detail"_s,
         [](R& r, S) { return discard(r.getUserSettings()); }},
        {"getConversationList", "GET", u"chat/session/list"_s,
         [](R& r, S) { return discard(r.getConversationList(ConversationParam())); }},
        {"replyMessageToMarketPlace", "POST", u"chat/session/{buyerId}/reply"_s,
         [](R& r, S) { return discard(r.replyMessageToMarketPlace(shortSellerReply())); }},
        {"getUnreadCount", "GET", u"chat/metrics/unread-count"_s,
         [](R& r, S) { return discard(r.getUnreadCount()); }},
        {"getTotalChannelIssue", "GET", u"channel/status_count/{channelId}"_s,
         [](R& r, S) { return discard(r.getTotalChannelIssue(seed::tokopedia)); }},
        {"getConnectShopee", "GET", u"marketplace/private/shopee/auth"_s,
         [](R& r, S) { return discard(r.getConnectShopee()); }},
        {"sendMessageToAI", "POST", u"ai/preview/send-message"_s,
         [](R& r, S) { return discard(r.sendMessageToAI(PromptAIParam())); }},
        {"uploadImage", "POST", u"storage/upload"_s,
         [](R& r, S image) { return discard(r.uploadImage(UploadImageParam{image})); }},
        {"getStoresIssue", "GET", u"channel/list/store/issue"_s,
         [](R& r, S) { return discard(r.getStoresIssue()); }},
    };
    return operations;
}

// Searches from the front and returns the first match, so names have to be unique: "verifyUser"
// gives 0 and "getConversationList" gives 3.
int needyIndex(const QByteArray& name) {
    for (int i = 0; i < needyOperations().size(); ++i) {
        if (needyOperations()[i].name == name)
            return i;
    }
    // qFatal() ends the program, so a misspelt name in a data row stops the run at once and no
    // index has to be returned here.
    qFatal("no operation %s", name.constData());
}

} // namespace

// Replies that lack what an operation needs, or hold it as another kind, shown on the fake
// backend's routes with a 200 of that shape.
class RemoteReplyPartsTest : public QObject {
    Q_OBJECT
private:
    // Made once in initTestCase() and kept for all slots, so changes to the backend's world would
    // carry over from one slot to the next.
    std::unique_ptr<RemoteFixture> m_fx;

    void answer(const NeedyOperation& operation, const QByteArray& body) {
        m_fx->answer(operation.method, operation.route, body);
    }

private slots:
    void initTestCase() { m_fx = std::make_unique<RemoteFixture>(); }
    void cleanupTestCase() { m_fx.reset(); }
    // Qt Test runs this before each data row too, so a fault injected for one row does not decide
    // the reply of the next.
    void init() { m_fx->http.backend.clearFaults(); }

    // A 200 without the part is a type error naming it, never a crash and never a record
    // made up of nothing.
    void aTwoHundredWithoutARequiredPartIsATypeError_data() {
        // "operation" is a name for needyIndex(), "body" is the whole reply, and "key" is the JSON
        // key that the error has to name.
        QTest::addColumn<QByteArray>("operation");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("key");
        // A null and a list both fail under "data", the part that should have been an object.
        QTest::newRow("user without data")
            << QByteArray("verifyUser") << QByteArray(R"({"status":200,"data":null})") << "data";
        QTest::newRow("user as a list")
            << QByteArray("verifyUser") << QByteArray(R"({"status":200,"data":[]})") << "data";
        // Here "data" is an object, so the error names the missing part inside it and not the
        // object around it.
        QTest::newRow("user without its id")
            << QByteArray("verifyUser")
            << QByteArray(R"({"status":200,"data":{"email":"a@b.test","name":"A"}})") << "user_id";
        // A text is not converted to a bool. An absent is_migrated is another matter: it reads as
        // false in absentOptionalPartsReadAsNothing().
        QTest::newRow("migration as a text")
            << QByteArray("checkMigration")
            << QByteArray(R"({"status":200,"data":{"is_migrated":"yes"}})") << "is_migrated";
        QTest::newRow("migration without data")
            << QByteArray("checkMigration") << QByteArray(R"({"status":200})") << "data";
        QTest::newRow("settings without setting")
            << QByteArray("getUserSettings")
            << QByteArray(R"({"status":200,"data":{"user_id":101}})") << "setting";
        QTest::newRow("settings as a text")
            << QByteArray("getUserSettings")
            << QByteArray(R"({"status":200,"data":{"setting":"on"}})") << "setting";
        QTest::newRow("inbox rows as an object")
            << QByteArray("getConversationList")
            << QByteArray(R"({"status":200,"data":{"buyer_id":1}})") << "data";
        QTest::newRow("sent message without data")
            << QByteArray("replyMessageToMarketPlace")
            << QByteArray(R"({"status":200,"message":"Terkirim"})") << "data";
        QTest::newRow("unread count without data")
            << QByteArray("getUnreadCount") << QByteArray(R"({"status":200})") << "data";
        // Digits in a text are refused for this count, whereas the "total" of getStoresIssue()
        // accepts them.
        QTest::newRow("unread count as a text")
            << QByteArray("getUnreadCount")
            << QByteArray(R"({"status":200,"data":{"total_unread_message":"7"}})")
            << "total_unread_message";
        QTest::newRow("authorisation link absent")
            << QByteArray("getConnectShopee") << QByteArray(R"({"status":200,"data":{}})") << "url";
        QTest::newRow("authorisation link as a number")
            << QByteArray("getConnectShopee") << QByteArray(R"({"status":200,"data":{"url":42}})")
            << "url";
        QTest::newRow("preview without data")
            << QByteArray("sendMessageToAI") << QByteArray(R"({"status":200})") << "data";
        // Messages of the wrong kind are an error, but a "data" object without any messages gives
        // an empty list, as a later test shows.
        QTest::newRow("preview messages as an object")
            << QByteArray("sendMessageToAI")
            << QByteArray(R"({"status":200,"data":{"messages":{"id":1}}})") << "messages";
        QTest::newRow("upload without its URL")
            << QByteArray("uploadImage") << QByteArray(R"({"status":200,"message":"OK"})")
            << "data";
        // The upload route holds the URL as the text of "data" itself, so an object around it
        // fails under "data" and not under "url".
        QTest::newRow("upload URL inside an object")
            << QByteArray("uploadImage")
            << QByteArray(R"({"status":200,"data":{"url":"files/a.png"}})") << "data";
        // The valid "total" beside it does not help: the stores have to be a list.
        QTest::newRow("stores issue as an object")
            << QByteArray("getStoresIssue")
            << QByteArray(R"({"status":200,"data":{"store_id":503},"total":1})") << "data";
    }
    void aTwoHundredWithoutARequiredPartIsATypeError() {
        QFETCH(QByteArray, operation);
        QFETCH(QByteArray, body);
        QFETCH(QString, key);
        const NeedyOperation& needy = needyOperations().at(needyIndex(operation));
        answer(needy, body);
        try {
            awaitTask(needy.call(m_fx->remote, m_fx->imagePath()));
            // Reached only when the call returned a result. The handler below takes JsonTypeError
            // alone, so an unrelated exception does not count as a pass.
            QFAIL("a reply without the part is no result");
        } catch (const JsonTypeError& error) {
            QCOMPARE(error.key(), key);
        }
    }

    // The endpoint's own failures pass on as they are: the server's error with its text and
    // status, and a call refused before anything is sent.
    void endpointFailuresPassOnUnchanged() {
        // The fault decides the reply, so the empty CreateTagParam below does not matter. The
        // exception must carry the body's "message" as its text and 422 as its status.
        m_fx->http.backend.injectFault(
            "POST", u"chat/tags/store"_s,
            FakeFault::withStatus(422, R"({"status":422,"message":"Nama tag sudah ada"})"));
        try {
            (void)awaitTask(m_fx->remote.addTag(CreateTagParam{}));
            QFAIL("a 422 is no success");
        } catch (const ServerException& error) {
            QCOMPARE(error.message(), std::optional(u"Nama tag sudah ada"_s));
            QCOMPARE(error.statusCode(), std::optional(422));
        }
        // The number of requests is taken before the refused call. Finding it unchanged afterwards
        // proves that the ArgumentError came before any sending.
        const qsizetype sent = m_fx->http.backend.requests().size();
        QVERIFY_THROWS_EXCEPTION(ArgumentError,
                                 awaitTask(m_fx->remote.updateMyView(ViewItemEntity())));
        QCOMPARE(m_fx->http.backend.requests().size(), sent);
    }

    // Parts that may be absent, and what their absence reads as.
    void absentOptionalPartsReadAsNothing() {
        answer(needyOperations().at(needyIndex("checkMigration")), R"({"status":200,"data":{}})");
        QCOMPARE(awaitTask(m_fx->remote.checkMigration()), false);

        // No count is kept apart from a count of zero: the result is an empty optional, not 0. The
        // null total in the next case reads the same way.
        answer(needyOperations().at(needyIndex("getUnreadCount")), R"({"status":200,"data":{}})");
        QCOMPARE(awaitTask(m_fx->remote.getUnreadCount()), std::nullopt);
        answer(needyOperations().at(needyIndex("getTotalChannelIssue")),
               R"({"status":200,"data":{"total_channel":null}})");
        QCOMPARE(awaitTask(m_fx->remote.getTotalChannelIssue(seed::tokopedia)), std::nullopt);

        answer(needyOperations().at(needyIndex("sendMessageToAI")), R"({"status":200,"data":{}})");
        QVERIFY(awaitTask(m_fx->remote.sendMessageToAI(PromptAIParam())).isEmpty());

        // The two agent routes are not in needyOperations(), so they are given directly. A null
        // "data" and a reply without "data" both read as no agent.
        m_fx->answer("POST", u"user/create"_s, R"({"status":200,"data":null})");
        QCOMPARE(awaitTask(m_fx->remote.addAgent(AgentPopupParam())), std::nullopt);
        m_fx->answer("PUT", u"user/update"_s, R"({"status":200,"message":"OK"})");
        QCOMPARE(awaitTask(m_fx->remote.editAgent(AgentPopupParam())), std::nullopt);
    }

    // The count stands beside "data": a whole number, also as text, is taken; anything else
    // gives the number of stores listed.
    void storesIssueCountsTheTotalOrTheStores_data() {
        // "total" holds a piece of JSON with its leading comma, to be set behind the store list;
        // an empty piece leaves the key out.
        QTest::addColumn<QByteArray>("total");
        QTest::addColumn<qint64>("count");
        QTest::newRow("number") << QByteArray(R"(,"total":7)") << qint64(7);
        QTest::newRow("text") << QByteArray(R"(,"total":"7")") << qint64(7);
        // A zero that is present wins over the three stores listed; only an unusable total falls
        // back to their number.
        QTest::newRow("zero") << QByteArray(R"(,"total":0)") << qint64(0);
        QTest::newRow("absent") << QByteArray() << qint64(3);
        QTest::newRow("null") << QByteArray(R"(,"total":null)") << qint64(3);
        QTest::newRow("no number") << QByteArray(R"(,"total":"tujuh")") << qint64(3);
        // A fraction is not cut down to 7 but dropped, which leaves the count of 3.
        QTest::newRow("fraction") << QByteArray(R"(,"total":7.5)") << qint64(3);
        QTest::newRow("inside data only") << QByteArray(R"(,"data_total":7)") << qint64(3);
    }
    void storesIssueCountsTheTotalOrTheStores() {
        QFETCH(QByteArray, total);
        QFETCH(qint64, count);
        // The object is left open so that the piece can go in before the closing brace: ,"total":7
        // gives {"status":200,"data":[...],"total":7}.
        answer(needyOperations().at(needyIndex("getStoresIssue")),
               R"({"status":200,"data":[{"store_id":503},{"store_id":603},{"store_id":802}])" +
                   total + "}");
        const StoreIssueEntity issue = awaitTask(m_fx->remote.getStoresIssue());
        QCOMPARE(issue.data.size(), 3);
        QCOMPARE(issue.total, count);
    }

    // The links are opened outside the app: only a web page goes on, never a file, a script,
    // another program's scheme or a page behind a misleading user name.
    void authorisationLinksAreWebPagesOnly_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << u"https://seller.shopee.example/oauth/authorize?a=1"_s << true;
        // Plain http is accepted only when the host is this machine; the same scheme with another
        // host is refused further down.
        QTest::newRow("http to this machine") << u"http://127.0.0.1:8080/authorize"_s << true;
        QTest::newRow("http to localhost") << u"http://localhost/authorize"_s << true;
        QTest::newRow("http elsewhere") << u"http://seller.shopee.example/authorize"_s << false;
        QTest::newRow("file") << u"file:///etc/passwd"_s << false;
        QTest::newRow("script") << u"javascript:alert(1)"_s << false;
        QTest::newRow("app scheme") << u"pnchat://store-authorized"_s << false;
        QTest::newRow("settings") << u"ms-settings:privacy"_s << false;
        QTest::newRow("relative") << u"oauth/authorize"_s << false;
        QTest::newRow("no host") << u"https:///authorize"_s << false;
        // In a URL the part before the @ is user information, so the host here is evil.example
        // although the link starts like a shop's address.
        QTest::newRow("user name") << u"https://seller.shopee.example@evil.example/"_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void authorisationLinksAreWebPagesOnly() {
        QFETCH(QString, link);
        QFETCH(bool, accepted);
        // Building the body with QJsonDocument escapes the link as JSON requires, so a row may
        // hold any characters.
        const QByteArray body =
            QJsonDocument(
                QJsonObject{{"status"_L1, 200}, {"data"_L1, QJsonObject{{"url"_L1, link}}}})
                .toJson(QJsonDocument::Compact);
        answer(needyOperations().at(needyIndex("getConnectShopee")), body);
        if (accepted) {
            // An accepted link has to come back exactly as it was sent, with its query.
            QCOMPARE(awaitTask(m_fx->remote.getConnectShopee()), link);
        } else {
            try {
                (void)awaitTask(m_fx->remote.getConnectShopee());
                QFAIL("a link that is no web page must not reach the browser");
            } catch (const JsonTypeError& error) {
                // A refused link gives the same error and key as a missing one, so callers need
                // only one way to handle both.
                QCOMPARE(error.key(), u"url"_s);
            }
        }
    }
};

PELNARI_TEST(RemoteReplyPartsTest)
#include "test_remote_reply_parts.moc"
