/*
 * Drives BaseApiService over real local connections and checks both ends: what the fake backend
 * recorded and how the call ended for the caller. Most tests inject a fault for one path, send a
 * request to it and then read the outcome, the recorded requests or the retry pauses kept by the
 * fixture. A call ends as a reply, as a plain ServerException or, for a write whose answer was
 * lost, as an unknown outcome. The base URL, the options and the breadcrumb recorder are set
 * through static calls, so a test must set them before it makes its request.
 */
#include "core/abstract/request_failure.h"
#include "core/exceptions/unknown_outcome_error.h"
#include "core/services/http/http_breadcrumbs.h"
#include "core/services/http/multipart_form.h"
#include "support/http_fixture.h"
#include "support/optional_metatypes.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads the "data" object of the backend's echo answer. The outcome must hold a reply, since the
// optional is dereferenced without a check; a body of another shape only gives an empty object,
// which then fails the caller's comparison.
QJsonObject echoed(const Outcome& outcome) {
    return outcome.reply->body.toObject().value(QStringLiteral("data")).toObject();
}

// How a call ended, as the layers above tell it apart.
enum class Ending { reply, failed, unknown };

// Awaits the call and sorts its ending by exception type. An UnknownOutcomeError counts as unknown
// only if RequestFailure also marks it so and carries the translated text, so a failure that loses
// either on its way to the upper layers shows up as a failing row. Exceptions of other types pass
// through.
Ending endingOf(QCoro::Task<ApiReply> request) {
    try {
        // The task is moved in because the await consumes it; the request cannot be awaited a
        // second time.
        awaitTask(std::move(request));
        return Ending::reply;
    } catch (const UnknownOutcomeError& error) {
        const RequestFailure failure = RequestFailure::from(std::make_exception_ptr(error));
        return failure.outcomeUnknown && failure.message == qtTrId("error_outcome_unknown")
                   ? Ending::unknown
                   : Ending::failed;
    } catch (const ServerException&) {
        return Ending::failed;
    }
}

} // namespace

// The client over the real HTTP path against the fake backend.
class BaseApiServiceTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<HttpFixture> m_fx;

private slots:
    void init() {
        m_fx = std::make_unique<HttpFixture>();
        m_fx->signIn();
    }
    void cleanup() {
        // The recorder set by breadcrumbsCarryNoQuery() holds a reference to a local list of that
        // test. It is removed here, where it also happens after a failed check, and before the
        // fixture goes, so that no later request writes into a list that no longer exists.
        HttpBreadcrumbs::setRecorder({});
        m_fx.reset();
    }

    // Sends one read and three writes to the echo routes and compares what came back with what
    // went in.
    void verbsSendMethodPathQueryAndBody() {
        BaseApiService& client = *m_fx->client;
        ApiQuery query;
        query.add(QStringLiteral("pageSize"), 25)
            .add(QStringLiteral("search"), QStringLiteral("kaos & celana=murah"))
            .add(QStringLiteral("store_id"), QStringLiteral("[1, 2]"))
            .addBare(QStringLiteral("order_id"));
        const Outcome got = run(client.get("echo/list", query));
        QCOMPARE(got.status(), 200);
        // The echo returns the query still encoded. The "&" and "=" inside the search text appear
        // as %26 and %3D, so they cannot start a new parameter, and the bare key keeps its place
        // at the end.
        QCOMPARE(
            echoed(got).value(QStringLiteral("query")).toString(),
            QStringLiteral(
                "pageSize=25&search=kaos%20%26%20celana%3Dmurah&store_id=%5B1%2C%202%5D&order_id"));

        const QJsonObject body{{QStringLiteral("name"), QStringLiteral("Promo")}};
        // The same body goes out with each of the three writing methods, DELETE included, and must
        // arrive with the JSON content type.
        for (const QByteArray& method :
             {QByteArray("POST"), QByteArray("PUT"), QByteArray("DELETE")}) {
            QCoro::Task<ApiReply> request =
                method == "POST"  ? client.post("echo/item", QJsonDocument(body))
                : method == "PUT" ? client.put("echo/item", QJsonDocument(body))
                                  : client.deleteRequest("echo/item", QJsonDocument(body));
            const Outcome sent = run(std::move(request));
            QCOMPARE(echoed(sent).value(QStringLiteral("method")).toString(),
                     QString::fromLatin1(method));
            QCOMPARE(echoed(sent).value(QStringLiteral("content_type")).toString(),
                     QStringLiteral("application/json"));
            // The body is compared as a parsed object, so spacing or key order in the sent JSON
            // makes no difference.
            QCOMPARE(QJsonDocument::fromJson(
                         echoed(sent).value(QStringLiteral("body")).toString().toUtf8())
                         .object(),
                     body);
        }

        // This is the DELETE, the last method of the loop; it stands for the headers that the
        // client adds by itself.
        const RecordedRequest& last = m_fx->backend.requests().last();
        QCOMPARE(last.header("Authorization"),
                 std::optional("Bearer " + m_fx->tokens.token->toUtf8()));
        QCOMPARE(last.header("Accept"), std::optional<QByteArray>("*/*"));
    }

    void noTokenNoAuthorizationHeader() {
        // Without a token the header must be absent altogether, not present with an empty "Bearer"
        // value. The injected 200 lets the request end well even though it proves no identity.
        m_fx->tokens.token.reset();
        m_fx->backend.injectFault(QStringLiteral("echo/open"), FakeFault::withStatus(200, "{}"));
        QCOMPARE(run(m_fx->client->get("echo/open")).status(), 200);
        QCOMPARE(m_fx->backend.requests().last().header("Authorization"), std::nullopt);
    }

    void acceptedStatusesAreReplies_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("isReply");
        // The statuses treated as replies here are those of the 2xx range plus 400 and 422, whose
        // bodies the caller is meant to read. The next loop holds neighbours such as 403 and 404,
        // which end as exceptions instead.
        for (int status : {201, 204, 299, 400, 422})
            QTest::addRow("%d", status) << status << true;
        for (int status : {302, 403, 404, 409, 500})
            QTest::addRow("%d", status) << status << false;
    }
    void acceptedStatusesAreReplies() {
        QFETCH(int, status);
        QFETCH(bool, isReply);
        // The body's status is deliberately different from the HTTP status and written as text,
        // which shows below where the exception takes its code from.
        m_fx->backend.injectFault(QStringLiteral("echo/status"),
                                  FakeFault::withStatus(status, R"({"status":"7","message":"m"})"));
        const Outcome outcome = run(m_fx->client->post("echo/status"));
        QCOMPARE(outcome.reply.has_value(), isReply);
        if (isReply) {
            QCOMPARE(outcome.status(), status);
        } else {
            QCOMPARE(outcome.error->message(), std::optional<QString>("m"));
            // The code is the 7 from the body, converted from "7", not the HTTP status of the row:
            // a 404 also reports 7 here.
            QCOMPARE(outcome.error->statusCode(), std::optional(7));
        }
    }

    // Two layers judge this answer differently. The client hands a 201 back as a reply, and
    // successBody() then turns it into a ServerException with the text and code of the body.
    void createAnsweredWith201IsAFailure() {
        m_fx->backend.injectFault(
            QStringLiteral("echo/tags/store"),
            FakeFault::withStatus(201, R"({"status":201,"message":"Tag dibuat"})"));
        const Outcome outcome =
            run(m_fx->client->post("echo/tags/store", QJsonDocument(QJsonObject{})));
        QCOMPARE(outcome.status(), 201);
        try {
            successBody(*outcome.reply);
            // Reached only if successBody() returned, so the test cannot pass by skipping the
            // catch block.
            QFAIL("a 201 is not success");
        } catch (const ServerException& error) {
            QCOMPARE(error.message(), std::optional<QString>("Tag dibuat"));
            QCOMPARE(error.statusCode(), std::optional(201));
        }
    }

    // Each row pairs one fault with the exception it must become and the number of pauses before a
    // repeat. A code is expected only where the body supplies one: the HTML 404 has none, while
    // the JSON 500 gives 500.
    void transportFailures_data() {
        QTest::addColumn<FakeFault>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<std::optional<int>>("statusCode");
        QTest::addColumn<int>("retries");
        QTest::newRow("html 404") << FakeFault::withStatus(404, "<html>Not Found</html>",
                                                           "text/html")
                                  << "Bad Response" << std::optional<int>() << 0;
        QTest::newRow("json 500") << FakeFault::withStatus(500,
                                                           R"({"status":500,"message":"Gangguan"})")
                                  << "Gangguan" << std::optional(500) << 0;
        // The fault answers every sending, so the request still fails after its repeat, and the
        // error carries the text of the backend's body.
        QTest::newRow("598 once more")
            << FakeFault::withStatus(598, R"({"status":598,"message":"Timeout upstream"})")
            << "Timeout upstream" << std::optional(598) << 1;
        // A body that arrived but cannot be parsed is not asked for again, unlike the dropped
        // connection in the next row.
        QTest::newRow("malformed json")
            << FakeFault::malformed() << "Unknown" << std::optional<int>() << 0;
        QTest::newRow("dropped connection")
            << FakeFault::dropped() << "Connection Error" << std::optional<int>() << 1;
    }
    void transportFailures() {
        QFETCH(FakeFault, fault);
        QFETCH(QString, message);
        QFETCH(std::optional<int>, statusCode);
        QFETCH(int, retries);
        m_fx->backend.injectFault(QStringLiteral("echo/broken"), fault);
        const Outcome outcome = run(m_fx->client->get("echo/broken"));
        QVERIFY(outcome.error);
        QCOMPARE(outcome.error->message(), std::optional(message));
        QCOMPARE(outcome.error->statusCode(), statusCode);
        // The fixture notes one delay per repeat, so the list's size is the number of repeats: 0
        // means sent once, 1 means sent twice.
        QCOMPARE(m_fx->delays.size(), retries);
    }

    // A write whose answer was lost after it went out may be stored: its outcome is unknown,
    // a failure of its own. So is one answered by a gateway's 502, 503 or 504, or by a 2xx
    // whose body cannot be read. A read, a write the service itself refused, and a write that
    // never left (the connection refused) failed plainly.
    void lostAnswerOfAWriteIsUnknown_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<FakeFault>("fault");
        QTest::addColumn<bool>("refused");
        // The ending crosses the table as an int, so the final comparison is between plain
        // numbers: 0 for a reply, 1 for failed and 2 for unknown.
        QTest::addColumn<int>("ending");
        const FakeFault none;
        // Five seconds is far beyond the 200 ms limit set in the test below, so the client gives
        // up long before the answer comes.
        const FakeFault late = FakeFault::delayed(std::chrono::seconds(5));
        QTest::newRow("write stored, then dropped")
            << QByteArray("POST") << FakeFault::handledThenDropped() << false
            << int(Ending::unknown);
        QTest::newRow("write dropped")
            << QByteArray("PUT") << FakeFault::dropped() << false << int(Ending::unknown);
        QTest::newRow("write without an answer in time")
            << QByteArray("DELETE") << late << false << int(Ending::unknown);
        const QByteArray page = "<html><body>Bad Gateway</body></html>";
        // Begins as a well-formed success, but the array and both objects are never closed. Its
        // "status": 200 must not be enough to count the write as done.
        const QByteArray cutShort = R"({"status": 200, "data": [{"id": 1,)";
        QTest::newRow("write stored, then a gateway's 502 page")
            << QByteArray("POST") << FakeFault::handledThenAnswered(502, page, "text/html") << false
            << int(Ending::unknown);
        QTest::newRow("write answered by a gateway's 504 page")
            << QByteArray("PUT") << FakeFault::withStatus(504, page, "text/html") << false
            << int(Ending::unknown);
        QTest::newRow("write answered 503 in JSON")
            << QByteArray("DELETE") << FakeFault::withStatus(503, R"({"message":"Sibuk"})") << false
            << int(Ending::unknown);
        QTest::newRow("write stored, then a 200 cut short")
            << QByteArray("POST")
            << FakeFault::handledThenAnswered(200, cutShort, "application/json") << false
            << int(Ending::unknown);
        QTest::newRow("write stored, then a 200 page")
            << QByteArray("POST") << FakeFault::handledThenAnswered(200, page, "text/html") << false
            << int(Ending::unknown);
        // The same HTML page as in the gateway rows, but under a 404. The status decides here, not
        // the kind of body, so the write counts as refused.
        QTest::newRow("write refused with a 404 page")
            << QByteArray("POST") << FakeFault::withStatus(404, page, "text/html") << false
            << int(Ending::failed);
        // The 504 that makes a PUT unknown is a plain failure for a GET, because repeating a read
        // can do no harm.
        QTest::newRow("read answered by a gateway's 504 page")
            << QByteArray("GET") << FakeFault::withStatus(504, page, "text/html") << false
            << int(Ending::failed);
        QTest::newRow("read answered by a 200 cut short")
            << QByteArray("GET")
            << FakeFault::handledThenAnswered(200, cutShort, "application/json") << false
            << int(Ending::failed);
        // A 500 is taken as the service's own answer and not as a gateway's, so it stays outside
        // the group of 502, 503 and 504.
        QTest::newRow("write refused by the server")
            << QByteArray("POST") << FakeFault::withStatus(500, R"({"message":"Gangguan"})")
            << false << int(Ending::failed);
        // Uses a default fault that plays no part, since the base URL is moved away from the fake
        // backend before the call.
        QTest::newRow("write to a closed port")
            << QByteArray("POST") << none << true << int(Ending::failed);
        QTest::newRow("read dropped")
            << QByteArray("GET") << FakeFault::handledThenDropped() << false << int(Ending::failed);
    }
    void lostAnswerOfAWriteIsUnknown() {
        QFETCH(QByteArray, method);
        QFETCH(FakeFault, fault);
        QFETCH(bool, refused);
        QFETCH(int, ending);
        // Only the late answer meets the time limit.
        if (fault.delay.count() > 0)
            BaseApiService::options().receiveTimeout = std::chrono::milliseconds(200);
        // The fault has to be in place before the client call below creates the request.
        m_fx->backend.injectFault(QStringLiteral("echo/write"), fault);
        if (refused) {
            // Listening without a port number makes the system pick a free one. Once the
            // placeholder is closed nothing listens there, so the connection is refused and the
            // write provably never left.
            QTcpServer placeholder;
            QVERIFY(placeholder.listen(QHostAddress::LocalHost));
            const quint16 port = placeholder.serverPort();
            placeholder.close();
            BaseApiService::setBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
        }
        const QJsonDocument body(QJsonObject{{QStringLiteral("name"), QStringLiteral("x")}});
        BaseApiService& client = *m_fx->client;
        // DELETE is the fallback of this chain, so a new method in the table needs its own branch
        // or it would be sent as DELETE.
        QCoro::Task<ApiReply> call = method == "GET"    ? client.get("echo/write")
                                     : method == "PUT"  ? client.put("echo/write", body)
                                     : method == "POST" ? client.post("echo/write", body)
                                                        : client.deleteRequest("echo/write", body);
        QCOMPARE(int(endingOf(std::move(call))), ending);
    }

    // Here the refused request is a read, so it is tried again after one pause of 1000 ms and only
    // then reported. No reply exists, hence no status code.
    void refusedConnectionIsAConnectionError() {
        QTcpServer placeholder;
        QVERIFY(placeholder.listen(QHostAddress::LocalHost));
        const quint16 port = placeholder.serverPort();
        placeholder.close();
        BaseApiService::setBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
        const Outcome outcome = run(m_fx->client->get("echo"));
        QCOMPARE(outcome.error->message(), std::optional<QString>("Connection Error"));
        QCOMPARE(outcome.error->statusCode(), std::optional<int>());
        QCOMPARE(m_fx->delays, QList{std::chrono::milliseconds(1000)});
    }

    void silentBackendIsAReceiveTimeout() {
        // The 100 ms limit runs out well before the answer that is delayed by 5 s, which keeps the
        // test short although the read is sent twice.
        BaseApiService::options().receiveTimeout = std::chrono::milliseconds(100);
        m_fx->backend.injectFault(QStringLiteral("echo/silent"),
                                  FakeFault::delayed(std::chrono::seconds(5)));
        const Outcome outcome = run(m_fx->client->get("echo/silent"));
        QCOMPARE(outcome.error->message(), std::optional<QString>("Receive Timeout"));
        QCOMPARE(m_fx->delays.size(), 1);
    }

    // The client already exists when the base URL changes, so this shows that the URL is looked up
    // for each request and not fixed when the client is built.
    void baseUrlChangeMovesLaterRequests() {
        FakeBackend other;
        QVERIFY(other.start() != 0);
        other.injectFault(QStringLiteral("echo/moved"), FakeFault::withStatus(200, "{}"));
        BaseApiService::setBaseUrl(other.baseUrl());
        QCOMPARE(run(m_fx->client->get("echo/moved")).status(), 200);
        QCOMPARE(other.requestsTo(QStringLiteral("echo/moved")).size(), 1);
        // An empty list at the first backend rules out that the request went to both addresses.
        QVERIFY(m_fx->backend.requestsTo(QStringLiteral("echo/moved")).isEmpty());
    }

    void multipartUploadSendsTheFilePart() {
        QTemporaryDir dir;
        // The name has a space and ends in .jpg while the content starts like a PNG. The checks
        // below expect the name unchanged in the part's header and image/png as its type.
        const QString path = writeFile(dir.path(), QStringLiteral("ukuran baju.jpg"),
                                       QByteArrayLiteral("\x89PNG-bytes-of-a-size-chart"));

        const MultipartForm form = imageForm(path);
        // The option names the bare multipart type. The header that arrives must also have the
        // form's boundary, since the receiver cannot split the body without it.
        const Outcome outcome = run(m_fx->client->post("echo/storage/upload", form,
                                                       {QByteArrayLiteral("multipart/form-data")}));
        QCOMPARE(outcome.status(), 200);
        const RecordedRequest& sent = m_fx->backend.requests().last();
        QCOMPARE(sent.header("Content-Type"),
                 std::optional("multipart/form-data; boundary=\"" + form.boundary() + "\""));
        // The body marks each part with two dashes before the boundary, so the header and the body
        // must use the same string.
        QVERIFY(sent.body.contains("--" + form.boundary()));
        QVERIFY(sent.body.contains(
            R"(Content-Disposition: form-data; name="image"; filename="ukuran baju.jpg")"));
        QVERIFY(sent.body.contains("Content-Type: image/png"));
        QVERIFY(sent.body.contains("\x89PNG-bytes-of-a-size-chart"));
    }

    // An unreadable file must stop the upload before anything is sent; the empty list at the
    // backend shows that no form without its file went out.
    void missingUploadFileFails() {
        const Outcome outcome = run(m_fx->client->post(
            "echo/storage/upload", imageForm(QStringLiteral("/nonexistent/a.png"))));
        QCOMPARE(outcome.error->message(), std::optional<QString>("Unknown"));
        QVERIFY(m_fx->backend.requestsTo(QStringLiteral("echo/storage/upload")).isEmpty());
    }

    void breadcrumbsCarryNoQuery() {
        QList<HttpBreadcrumb> crumbs;
        // The lambda captures the local list by reference; cleanup() removes it after the test.
        HttpBreadcrumbs::setRecorder([&](const HttpBreadcrumb& crumb) { crumbs.append(crumb); });
        RequestOptions options;
        options.query.add(QStringLiteral("token"), QStringLiteral("rahasia-reset"));
        run(m_fx->client->post("echo/account/update-password", QJsonDocument(QJsonObject{}),
                               options));
        // Proves first that the token really was sent in the query. Without this, a breadcrumb
        // without it would show nothing.
        QCOMPARE(m_fx->backend.requests().last().query, QByteArray("token=rahasia-reset"));
        QCOMPARE(crumbs.size(), 1);
        QCOMPARE(crumbs.first().method, QByteArray("POST"));
        QCOMPARE(crumbs.first().statusCode, std::optional(200));
        // The expected URL is the base URL resolved with the path alone, so a leftover question
        // mark would fail this comparison too.
        QCOMPARE(crumbs.first().url, m_fx->backend.baseUrl().resolved(
                                         QUrl(QStringLiteral("echo/account/update-password"))));
        QVERIFY(!crumbs.first().url.toString().contains(QStringLiteral("rahasia")));
    }

    void redirectsKeepTheTokenOnlyOnTheBackend_data() {
        QTest::addColumn<bool>("sameBackend");
        QTest::newRow("same backend") << true;
        QTest::newRow("other host") << false;
    }
    void redirectsKeepTheTokenOnlyOnTheBackend() {
        QFETCH(bool, sameBackend);
        FakeBackend elsewhere;
        QVERIFY(elsewhere.start() != 0);
        // Both rows start at the fixture's backend and differ only in where the redirect leads.
        FakeBackend& target = sameBackend ? m_fx->backend : elsewhere;
        target.injectFault(QStringLiteral("echo/target"), FakeFault::withStatus(200, "{}"));
        FakeFault redirect = FakeFault::withStatus(302);
        // The Location is an absolute URL, so the client has to compare it with the backend's own
        // address to decide whether the token may go along.
        redirect.headers = {
            {"Location", target.baseUrl().resolved(QUrl("echo/target")).toEncoded()}};
        m_fx->backend.injectFault(QStringLiteral("echo/start"), redirect);

        // The 200 is the target's answer: the client followed the redirect by itself, and the
        // caller does not see the 302.
        QCOMPARE(run(m_fx->client->get("echo/start")).status(), 200);
        const QList<RecordedRequest> arrived = target.requestsTo(QStringLiteral("echo/target"));
        QCOMPARE(arrived.size(), 1);
        // The request must arrive in both rows; only the header differs. Sent to the other
        // backend, the token would be handed to a server it was not issued for.
        QCOMPARE(arrived.first().header("Authorization").has_value(), sameBackend);
    }
};

PELNARI_TEST(BaseApiServiceTest)
#include "test_base_api_service.moc"
