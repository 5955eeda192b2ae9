/*
 * Drives the API service against a fake backend that is told to answer badly, and checks which
 * kind of error comes out. A test gets a fresh, signed-in fixture and a service on top of its
 * client; it then injects a fault for one method and path, or takes the tokens away, and awaits
 * the call. Three outcomes are kept apart: a ServerException with message and status, a
 * JsonTypeError, and an UnknownOutcomeError. The last two tests draw their endpoints from the
 * shared catalogue, so they depend on its names and on its order staying the same during a run.
 */
#include "core/exceptions/json_type_error.h"
#include "core/exceptions/unknown_outcome_error.h"
#include "endpoint_case.h"
#include "feature/data/remote/api_service.h"
#include "feature/domain/entities/group/group_param.h"
#include "feature/domain/entities/tag/create_tag_param.h"
#include "feature/domain/entities/tag/tags_param.h"
#include "support/http_fixture.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QTemporaryDir>
#include <QTest>

// The optionals travel through addColumn and QFETCH as column types, so a row can say "no message"
// or "no status", which is different from an empty text or 0.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<int>)

// How an endpoint fails: statuses other than 200, bodies that are no object, a missing token.
class EndpointFailuresTest : public QObject {
    Q_OBJECT
private:
    // Declared before the service, which is built on this fixture's client: members are destroyed
    // in reverse order, so the client outlives its user.
    std::unique_ptr<HttpFixture> m_fx;
    std::unique_ptr<ApiService> m_api;

private slots:
    void init() {
        m_fx = std::make_unique<HttpFixture>();
        m_fx->signIn();
        m_api = std::make_unique<ApiService>(*m_fx->client);
    }
    void cleanup() {
        // The service goes first, as it was built on the client that the fixture owns.
        m_api.reset();
        m_fx.reset();
    }

    // Only 200 is success; the body of any other status becomes the error, never a reply.
    void otherStatusesFailWithTheBodysMessageAndStatus_data() {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<QString>>("message");
        QTest::addColumn<std::optional<int>>("statusCode");
        // A 2xx that even carries the created record still has to fail, and the error takes its
        // text and number from the body.
        QTest::newRow("201 to a create")
            << 201 << QByteArray(R"({"status":201,"message":"Grup dibuat","data":{"id":9}})")
            << std::optional<QString>(QStringLiteral("Grup dibuat")) << std::optional(201);
        QTest::newRow("422 with status and message")
            << 422 << QByteArray(R"({"status":422,"message":"Nama grup wajib diisi"})")
            << std::optional<QString>(QStringLiteral("Nama grup wajib diisi"))
            << std::optional(422);
        QTest::newRow("400 without message") << 400 << QByteArray(R"({"status":400})")
                                             << std::optional<QString>() << std::optional(400);
        // The expected status is empty and not 204: with no body there is nothing to read "status"
        // from, and the HTTP status does not fill in for it.
        QTest::newRow("204 without body")
            << 204 << QByteArray() << std::optional<QString>() << std::optional<int>();
    }
    void otherStatusesFailWithTheBodysMessageAndStatus() {
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, body);
        QFETCH(std::optional<QString>, message);
        QFETCH(std::optional<int>, statusCode);
        // The fault is tied to method and path, so it has to name the very route that addGroup
        // uses and be set before the call.
        m_fx->backend.injectFault("POST", QStringLiteral("groups/create"),
                                  FakeFault::withStatus(httpStatus, body));
        try {
            (void)awaitTask(m_api->addGroup(GroupParam{{}, QStringLiteral("Tim"), {}, {}, {}}));
            QFAIL("only 200 is success");
        } catch (const ServerException& error) {
            QCOMPARE(error.message(), message);
            QCOMPARE(error.statusCode(), statusCode);
        }
    }

    // A 200 whose body is not an object is a type error, which callers tell from a backend
    // failure.
    void aTwoHundredWithoutAnObjectIsATypeError_data() {
        QTest::addColumn<QByteArray>("body");
        // The first two bodies are valid JSON of the wrong shape, the third is no JSON at all;
        // callers get the same error type for all three.
        QTest::newRow("list") << QByteArray(R"([{"tag_id":1}])");
        QTest::newRow("text") << QByteArray(R"("ok")");
        QTest::newRow("empty") << QByteArray();
    }
    void aTwoHundredWithoutAnObjectIsATypeError() {
        QFETCH(QByteArray, body);
        m_fx->backend.injectFault("GET", QStringLiteral("chat/tags"),
                                  FakeFault::withStatus(200, body));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, awaitTask(m_api->getTags(TagsParam())));
    }

    // Only a write of something the user made leaves its outcome unknown when a gateway's page
    // answers it; a sign-in, the device registration that ends it, and the POSTs that only read
    // fail plainly.
    void gatewayPageLeavesOnlyUserWorkUnknown_data() {
        QTest::addColumn<QByteArray>("endpoint");
        QTest::addColumn<bool>("unknown");
        // These names are looked up in the catalogue, so renaming an endpoint there has to be
        // followed here.
        for (const char* name : {"loginUser", "saveFCMToken", "getVouchers", "sendMessageToAI",
                                 "uploadImageChartToText"})
            QTest::newRow(name) << QByteArray(name) << false;
        for (const char* name : {"replyMessageToMarketPlace", "addGroup"})
            QTest::newRow(name) << QByteArray(name) << true;
    }
    void gatewayPageLeavesOnlyUserWorkUnknown() {
        QFETCH(QByteArray, endpoint);
        QFETCH(bool, unknown);
        const QList<EndpointCase>& cases = endpointCases();
        const auto found = std::find_if(cases.begin(), cases.end(),
                                        [&](const EndpointCase& c) { return c.name == endpoint; });
        // Stops on a name the catalogue does not hold, before the iterator is dereferenced below.
        QVERIFY(found != cases.end());
        // The directory is deleted with this object, so it has to live until the call has read the
        // image.
        const QTemporaryDir files;
        EndpointWorld world =
            fakeWorld(writeFile(files.path(), QStringLiteral("a.png"), "\x89PNG\r\n"));
        // Runs before the fault is set, so that the preparation meets a working backend; it may
        // also change the world that the call is then given.
        if (found->prepare)
            found->prepare(*m_api, world);
        m_fx->backend.injectFault(
            found->method, found->path,
            FakeFault::withStatus(503, "<html><body>Service Unavailable</body></html>",
                                  "text/html"));
        bool failed = false;
        bool outcomeUnknown = false;
        // An unknown outcome is caught first, which keeps it apart from a plain failure even if
        // one type derives from the other. addGroup ends with both flags true, getVouchers with
        // failed alone.
        try {
            (void)awaitTask(found->call(*m_api, world));
        } catch (const UnknownOutcomeError&) {
            failed = outcomeUnknown = true;
        } catch (const ServerException&) {
            failed = true;
        }
        // Checked first, because a call that simply succeeded would also leave outcomeUnknown
        // false and pass the rows that expect false.
        QVERIFY(failed);
        QCOMPARE(outcomeUnknown, unknown);
    }

    // Without a token every route but sign-in and the password-reset calls answers 401, and
    // the endpoint fails with that answer.
    void everyProtectedRouteWantsAToken_data() {
        QTest::addColumn<int>("index");
        const QList<EndpointCase>& cases = endpointCases();
        // The row carries an index instead of the case itself, and the test looks it up in the
        // same list.
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases[i].name.constData()) << i;
    }
    void everyProtectedRouteWantsAToken() {
        QFETCH(int, index);
        const EndpointCase& endpoint = endpointCases().at(index);
        // These four are expected to succeed without a token; getVersionList is among them. An
        // endpoint added to the catalogue counts as protected unless it is named here.
        const bool open = endpoint.name == "loginUser" ||
                          endpoint.name == "requestForgotPassword" ||
                          endpoint.name == "setPassword" || endpoint.name == "getVersionList";
        // init has signed in, so both tokens are cleared; with the refresh token gone too, there
        // is nothing left to renew the session with.
        m_fx->tokens.token.reset();
        m_fx->tokens.refreshToken.reset();
        const QTemporaryDir files;
        const QString image = writeFile(files.path(), QStringLiteral("a.png"), "\x89PNG\r\n");
        std::optional<ServerException> failure;
        // The world is a temporary, which lives to the end of the full expression and so through
        // the whole await. The case's prepare step is not run here, so the first recorded request
        // is the endpoint's own.
        try {
            (void)awaitTask(endpoint.call(*m_api, fakeWorld(image)));
        } catch (const ServerException& error) {
            failure = error;
        }
        const RecordedRequest& sent = m_fx->backend.requests().first();
        // The header has to be missing altogether; an empty Authorization would not compare equal
        // to nullopt.
        QCOMPARE(sent.header("Authorization"), std::nullopt);
        if (open) {
            QVERIFY(!failure.has_value());
        } else {
            QVERIFY(failure.has_value());
            QCOMPARE(failure->statusCode(), std::optional(401));
            // One request means that the 401 led to no retry and no attempt to refresh.
            QCOMPARE(m_fx->backend.requests().size(), 1);
        }
    }
};

PELNARI_TEST(EndpointFailuresTest)
#include "test_endpoint_failures.moc"
