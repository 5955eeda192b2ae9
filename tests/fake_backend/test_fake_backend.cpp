/*
 * Checks the fake backend through a network client of its own: signing in, the life of access and
 * refresh tokens, the recording of requests, the kinds of fault and the loading of a seed. `init`
 * builds, seeds and starts a backend for each test and `cleanup` destroys it, while the network
 * client stays the same throughout. `send` waits for the finished reply and returns it as an
 * `Exchange`. It keeps no token, so a test passes the one it means and otherwise sends
 * anonymously.
 */
#include "fake_backend.h"
#include "seed_folder.h"
#include "support/appear_limit.h"
#include "support/test_registry.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Exchange {
    // Stays 0 when no HTTP response came, as with a dropped connection.
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    // A body that is no JSON object gives an empty object, so looking up a key in it yields an
    // undefined value.
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

// Both values have to agree with the user in the seed folder, or every test that signs in fails.
const QString seededEmail = QStringLiteral("dewi.lestari@toko-contoh.test");
const QString seededPassword = QStringLiteral("rahasia-demo-1");

} // namespace

// The backend seen from a plain network client, as the app's tests rely on it.
class FakeBackendTest : public QObject {
    Q_OBJECT
private:
    QNetworkAccessManager m_network;
    std::unique_ptr<FakeBackend> m_backend;

    // Runs a local event loop until the reply has finished. An empty token leaves the
    // Authorization header out.
    Exchange send(const QByteArray& method, const QString& path, const QByteArray& body = {},
                  const QByteArray& token = {}) {
        QNetworkRequest request(m_backend->baseUrl().resolved(QUrl(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/json"));
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token);
        QNetworkReply* reply = m_network.sendCustomRequest(request, method, body);
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        reply->deleteLater();
        // The reply is still alive here, since `deleteLater` waits for control to return to an
        // event loop. The body is read for error statuses too.
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->error(),
                reply->readAll()};
    }

    // Returns the whole reply, because the tokens stand beside "data" and not in it.
    QJsonObject signIn() {
        const QJsonObject credentials{{QStringLiteral("email"), seededEmail},
                                      {QStringLiteral("password"), seededPassword}};
        return send("POST", QStringLiteral("auth/signin"), QJsonDocument(credentials).toJson())
            .json();
    }

    QByteArray refreshBody(const QString& refreshToken) {
        return QJsonDocument(QJsonObject{{QStringLiteral("refresh_token"), refreshToken}}).toJson();
    }

private slots:
    void init() {
        m_backend = std::make_unique<FakeBackend>();
        QString error;
        QVERIFY2(m_backend->loadSeed(QString::fromUtf8(bundledSeedFolder()), &error),
                 qPrintable(error));
        // A result of 0 means that the backend did not start.
        QVERIFY(m_backend->start() != 0);
    }
    // Runs after a failed test as well, so no backend stays up into the next one.
    void cleanup() { m_backend.reset(); }

    void signInAnswersSeededUserWithTokens() {
        const QJsonObject reply = signIn();
        QCOMPARE(reply.value(QStringLiteral("status")).toInt(), 200);
        QVERIFY(!reply.value(QStringLiteral("message")).toString().isEmpty());
        QCOMPARE(reply.value(QStringLiteral("data")).toObject().value(QStringLiteral("email")),
                 seededEmail);
        QVERIFY(!reply.value(QStringLiteral("token")).toString().isEmpty());
        QVERIFY(!reply.value(QStringLiteral("refresh_token")).toString().isEmpty());

        const QJsonObject wrong{{QStringLiteral("email"), seededEmail},
                                {QStringLiteral("password"), QStringLiteral("salah")}};
        const Exchange refused =
            send("POST", QStringLiteral("auth/signin"), QJsonDocument(wrong).toJson());
        // A wrong password is answered with 400, while 401 is what a missing or expired token
        // gets.
        QCOMPARE(refused.status, 400);
        QCOMPARE(refused.json().value(QStringLiteral("status")).toInt(), 400);
        // The key must be absent altogether; a null or empty token would fail here.
        QVERIFY(refused.json().value(QStringLiteral("token")).isUndefined());
    }

    void tokensExpireAndRefreshTokensWorkOnce() {
        const QJsonObject session = signIn();
        const QByteArray token = session.value(QStringLiteral("token")).toString().toUtf8();
        const QString refreshToken = session.value(QStringLiteral("refresh_token")).toString();
        QCOMPARE(send("GET", QStringLiteral("echo"), {}, token).status, 200);
        // Shows that "echo" is protected, which is what makes the 200 above it and the 401s below
        // it meaningful.
        QCOMPARE(send("GET", QStringLiteral("echo")).status, 401);

        m_backend->accounts().expireAllTokens();
        QCOMPARE(send("GET", QStringLiteral("echo"), {}, token).status, 401);

        // Expiring the access tokens leaves the refresh token usable, and it is sent without an
        // Authorization header.
        const Exchange renewed =
            send("POST", QStringLiteral("auth/refresh-token"), refreshBody(refreshToken));
        QCOMPARE(renewed.status, 200);
        const QByteArray fresh = renewed.json().value(QStringLiteral("token")).toString().toUtf8();
        QVERIFY(fresh != token);
        QCOMPARE(send("GET", QStringLiteral("echo"), {}, fresh).status, 200);
        // Sends the refresh token that was already exchanged above, which must now be refused.
        QCOMPARE(
            send("POST", QStringLiteral("auth/refresh-token"), refreshBody(refreshToken)).status,
            401);
    }

    void tokensOutliveNothingWithZeroLifetime() {
        // Set before signing in, so that the token issued next has no time in which it is valid.
        m_backend->accounts().setTokenLifetime(std::chrono::milliseconds(0));
        const QByteArray token = signIn().value(QStringLiteral("token")).toString().toUtf8();
        QCOMPARE(send("GET", QStringLiteral("echo"), {}, token).status, 401);
    }

    void recordsAndEchoesEveryRequest() {
        const QByteArray token = signIn().value(QStringLiteral("token")).toString().toUtf8();
        // Forgets the sign-in request, so the list holds exactly the one sent next.
        m_backend->clearRequests();
        // The query must come back undecoded. If %26 were turned into "&", "q=a%26b&flag" would
        // read as three parameters and not two.
        const Exchange echoed =
            send("PUT", QStringLiteral("echo/items/7?q=a%26b&flag"), R"({"name":"x"})", token);
        QCOMPARE(echoed.status, 200);
        const QJsonObject data = echoed.json().value(QStringLiteral("data")).toObject();
        QCOMPARE(data.value(QStringLiteral("method")).toString(), QStringLiteral("PUT"));
        QCOMPARE(data.value(QStringLiteral("path")).toString(), QStringLiteral("echo/items/7"));
        QCOMPARE(data.value(QStringLiteral("query")).toString(), QStringLiteral("q=a%26b&flag"));
        QCOMPARE(data.value(QStringLiteral("body")).toString(), QStringLiteral(R"({"name":"x"})"));

        QCOMPARE(m_backend->requests().size(), 1);
        const RecordedRequest& recorded = m_backend->requests().first();
        QCOMPARE(recorded.method, QByteArray("PUT"));
        QCOMPARE(recorded.query, QByteArray("q=a%26b&flag"));
        QCOMPARE(recorded.bodyJson().object().value(QStringLiteral("name")).toString(),
                 QStringLiteral("x"));
        // The header was sent as "Authorization", so finding it in lower case shows that the
        // lookup ignores case.
        QCOMPARE(recorded.header("authorization"), std::optional<QByteArray>("Bearer " + token));
    }

    // `status` and `error` are what the network client reports, and `body` is compared byte for
    // byte.
    void faultsAnswerInsteadOfTheRoute_data() {
        QTest::addColumn<FakeFault>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<QNetworkReply::NetworkError>("error");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("status with html")
            << FakeFault::withStatus(404, "<html></html>", "text/html") << 404
            << QNetworkReply::ContentNotFoundError << QByteArray("<html></html>");
        // Qt has no error code of its own for 598 and reports it as an unknown server error.
        QTest::newRow("unusual status")
            << FakeFault::withStatus(598, R"({"status":598})") << 598
            << QNetworkReply::UnknownServerError << QByteArray(R"({"status":598})");
        // The JSON breaks off in the middle, but the HTTP exchange itself is complete, so the
        // client sees status 200 and no error.
        QTest::newRow("malformed body") << FakeFault::malformed() << 200 << QNetworkReply::NoError
                                        << QByteArray(R"({"status": 200, "data": [{"id": 1,)");
        // The connection closes without a response, which leaves the status at 0 and the body
        // empty.
        QTest::newRow("dropped") << FakeFault::dropped() << 0
                                 << QNetworkReply::RemoteHostClosedError << QByteArray();
        // This fault only postpones the answer. The request has no token, so the route then
        // refuses it with 401.
        QTest::newRow("delayed, then handled")
            << FakeFault::delayed(std::chrono::milliseconds(50)) << 401
            << QNetworkReply::AuthenticationRequiredError
            << QByteArray(R"({"message":"Unauthorized","status":401})");
    }
    void faultsAnswerInsteadOfTheRoute() {
        QFETCH(FakeFault, fault);
        QFETCH(int, status);
        QFETCH(QNetworkReply::NetworkError, error);
        QFETCH(QByteArray, body);
        m_backend->injectFault(QStringLiteral("echo/faulty"), fault);
        // Without a fault this anonymous request would get 401, so any other outcome comes from
        // the fault.
        const Exchange answer = send("GET", QStringLiteral("echo/faulty"));
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.error, error);
        QCOMPARE(answer.body, body);
        // Other paths are not touched.
        QCOMPARE(send("GET", QStringLiteral("echo/other")).status, 401);
    }

    void limitedFaultStopsAfterItsCount() {
        m_backend->injectFault(QStringLiteral("auth/signin"),
                               FakeFault::withStatus(503).limitedTo(1));
        QCOMPARE(send("POST", QStringLiteral("auth/signin"), "{}").status, 503);
        // The fault was used up by the first request. The route now answers by itself and refuses
        // a body without credentials.
        QCOMPARE(send("POST", QStringLiteral("auth/signin"), "{}").status, 400);
    }

    void unauthorizedUntilRefresh() {
        const QJsonObject session = signIn();
        const QByteArray token = session.value(QStringLiteral("token")).toString().toUtf8();
        m_backend->injectFault(QStringLiteral("echo"), FakeFault::unauthorizedUntilRenewal());
        // The token is valid, so the 401 comes from the fault. It is asked twice to show that the
        // fault does not wear off with use.
        QCOMPARE(send("GET", QStringLiteral("echo"), {}, token).status, 401);
        QCOMPARE(send("GET", QStringLiteral("echo"), {}, token).status, 401);

        const Exchange renewed =
            send("POST", QStringLiteral("auth/refresh-token"),
                 refreshBody(session.value(QStringLiteral("refresh_token")).toString()));
        const QByteArray fresh = renewed.json().value(QStringLiteral("token")).toString().toUtf8();
        // The fault was never cleared by hand; the renewal has ended it.
        QCOMPARE(send("GET", QStringLiteral("echo"), {}, fresh).status, 200);
    }

    void clientLeavingBeforeADelayedReplyIsSafe() {
        m_backend->injectFault(QStringLiteral("echo/slow"),
                               FakeFault::delayed(std::chrono::milliseconds(100)).limitedTo(1));
        QNetworkReply* reply =
            m_network.get(QNetworkRequest(m_backend->baseUrl().resolved(QUrl("echo/slow"))));
        // Waiting for the request to be recorded ensures that the backend already owes a delayed
        // reply when the client aborts. Aborting earlier might mean that the request never
        // arrives.
        QSignalSpy recorded(m_backend.get(), &FakeBackend::requestRecorded);
        QVERIFY(recorded.wait(appearLimitMs));
        reply->abort();
        reply->deleteLater();
        // Asked later and delayed as long: once this one is answered, the first reply has gone
        // to the client that left.
        m_backend->injectFault(QStringLiteral("echo/slow"),
                               FakeFault::delayed(std::chrono::milliseconds(100)).limitedTo(1));
        // The request carries no token, so 401 is the normal answer, and getting it shows that the
        // backend still works after the client left.
        QCOMPARE(send("GET", QStringLiteral("echo/slow")).status, 401);
    }

    void rejectsASeedWithoutPasswords() {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("users.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"users":[{"user":{"email":"a@b.test"}}]})");
        // Closing the file writes the buffered text to disk before `loadSeed` reads it.
        file.close();
        // A separate backend is used, because the one from `init` already holds the full seed.
        FakeBackend backend;
        QString error;
        QVERIFY(!backend.loadSeed(dir.path(), &error));
        // The message has to name what is missing, so a refusal for another reason does not pass.
        QVERIFY(error.contains(QStringLiteral("password")));
    }
};

PELNARI_TEST(FakeBackendTest)
#include "test_fake_backend.moc"
