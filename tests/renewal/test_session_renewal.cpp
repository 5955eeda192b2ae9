#include "core/constants/route_names.h"
#include "core/services/http/multipart_form.h"
#include "core/services/ui_context.h"
#include "core/utils/waiting_room.h"
#include "seed_folder.h"
#include "support/http_fixture.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

// The authentication step: one renewal for every 401 under way, sending again afterwards,
// and ending the session once when renewal fails.
class SessionRenewalTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<HttpFixture> m_fx;

    int refreshCount() const {
        return int(m_fx->backend.requestsTo(QStringLiteral("auth/refresh-token")).size());
    }
    // A GET and a POST whose 401s both wait on one renewal, answered with `refreshFault`
    // after 200 ms.
    std::pair<Outcome, Outcome> bothDuringASlowRenewal(FakeFault refreshFault) {
        m_fx->backend.accounts().expireAllTokens();
        refreshFault.delay = 200ms;
        m_fx->backend.injectFault(QStringLiteral("auth/refresh-token"), refreshFault);
        return runBoth(m_fx->client->get("echo/a"), m_fx->client->post("echo/b"));
    }
    QByteArray bearer() const {
        return "Bearer " + m_fx->tokens.token.value_or(QString()).toUtf8();
    }

private slots:
    void init() {
        m_fx = std::make_unique<HttpFixture>();
        m_fx->signIn();
    }
    void cleanup() { m_fx.reset(); }

    void concurrent401sShareOneRenewal() {
        const QByteArray expiredBearer = bearer();
        const QString oldRefresh = *m_fx->tokens.refreshToken;
        m_fx->backend.accounts().expireAllTokens();
        // A slow renewal, so that both 401s arrive while it is under way.
        m_fx->backend.injectFault(QStringLiteral("auth/refresh-token"), FakeFault::delayed(200ms));

        const auto [first, second] =
            runBoth(m_fx->client->get("echo/a"), m_fx->client->get("echo/b"));
        QCOMPARE(first.status(), 200);
        QCOMPARE(second.status(), 200);
        QCOMPARE(
            first.reply->body.toObject()[QStringLiteral("data")][QStringLiteral("path")].toString(),
            QStringLiteral("echo/a"));
        QCOMPARE(second.reply->body.toObject()[QStringLiteral("data")][QStringLiteral("path")]
                     .toString(),
                 QStringLiteral("echo/b"));
        QCOMPARE(refreshCount(), 1);
        QVERIFY(*m_fx->tokens.refreshToken != oldRefresh);

        const RecordedRequest renewal =
            m_fx->backend.requestsTo(QStringLiteral("auth/refresh-token")).first();
        QCOMPARE(renewal.bodyJson().object(),
                 QJsonObject({{QStringLiteral("refresh_token"), oldRefresh}}));
        QCOMPARE(renewal.header("Authorization"), std::optional(expiredBearer));
        for (const QString& path : {QStringLiteral("echo/a"), QStringLiteral("echo/b")}) {
            const QList<RecordedRequest> sent = m_fx->backend.requestsTo(path);
            QCOMPARE(sent.size(), 2);
            QCOMPARE(sent.first().header("Authorization"), std::optional(expiredBearer));
            QCOMPARE(sent.last().header("Authorization"), std::optional(bearer()));
        }
        QCOMPARE(m_fx->signInPages->size(), 0);
        QCOMPARE(m_fx->tokens.deletedSessions, 0);
    }

    void failedRenewalSignsOutOnceAndFailsEveryWaiter_data() {
        QTest::addColumn<FakeFault>("refreshFault");
        QTest::newRow("renewal answered 400")
            << FakeFault::withStatus(400, R"({"status":400,"message":"invalid"})");
        QTest::newRow("renewal without tokens") << FakeFault::withStatus(200, R"({"status":200})");
        QTest::newRow("renewal rejected with 401")
            << FakeFault::withStatus(401, R"({"status":401})");
        QTest::newRow("token that is no text") << FakeFault::withStatus(200, R"({"token":5})");
    }
    void failedRenewalSignsOutOnceAndFailsEveryWaiter() {
        QFETCH(FakeFault, refreshFault);
        const auto [first, second] = bothDuringASlowRenewal(refreshFault);
        for (const Outcome& outcome : {first, second}) {
            QVERIFY(outcome.error);
            QCOMPARE(outcome.error->message(), std::optional<QString>("Unauthorized"));
            QCOMPARE(outcome.error->statusCode(), std::optional(401));
        }
        QCOMPARE(refreshCount(), 1);
        QCOMPARE(m_fx->tokens.deletedSessions, 1);
        QCOMPARE(m_fx->signInPages->size(), 1);
        QCOMPARE(m_fx->signInPages->first().first().toString(), route_names::loginPage());
        // Neither request is sent again without a session.
        QCOMPARE(m_fx->backend.requestsTo(QStringLiteral("echo/a")).size(), 1);
        QCOMPARE(m_fx->backend.requestsTo(QStringLiteral("echo/b")).size(), 1);
        QVERIFY(m_fx->delays.isEmpty());
    }

    // A renewal that cannot reach the backend says nothing about the session: it stays, and
    // every waiting request fails with the renewal's failure instead of its 401, a plain one:
    // the renewal keeps nothing the user made, and the waiting write was refused.
    void unreachableRenewalKeepsTheSession_data() {
        QTest::addColumn<FakeFault>("refreshFault");
        QTest::addColumn<std::optional<int>>("status");
        QTest::newRow("connection dropped") << FakeFault::dropped() << std::optional<int>();
        QTest::newRow("503") << FakeFault::withStatus(503, R"({"status":503})")
                             << std::optional<int>(503);
        // A body that is no JSON reaches the caller as a bad response without a status.
        QTest::newRow("502 page from a proxy")
            << FakeFault::withStatus(502, "<html>Bad Gateway</html>", "text/html")
            << std::optional<int>();
    }
    void unreachableRenewalKeepsTheSession() {
        QFETCH(FakeFault, refreshFault);
        QFETCH(std::optional<int>, status);
        const std::optional<QString> refresh = m_fx->tokens.refreshToken;
        const auto [first, second] = bothDuringASlowRenewal(refreshFault);
        for (const Outcome& outcome : {first, second}) {
            QVERIFY(outcome.error);
            QCOMPARE(outcome.error->statusCode(), status);
            QVERIFY(!outcome.outcomeUnknown);
        }
        QCOMPARE(m_fx->tokens.deletedSessions, 0);
        QCOMPARE(m_fx->signInPages->size(), 0);
        QCOMPARE(m_fx->tokens.refreshToken, refresh);

        // Once the backend answers again, the next request renews and goes through.
        m_fx->backend.clearFaults();
        QCOMPARE(run(m_fx->client->get("echo/c")).status(), 200);
        QCOMPARE(m_fx->tokens.deletedSessions, 0);
    }

    // A retry that goes out after the session has ended (here the second sending of a 598)
    // still belongs to the ended session: it fails, and the session ends only once.
    void retryAfterAFailedRenewalEndsNoSecondSession() {
        m_fx->backend.accounts().expireAllTokens();
        m_fx->backend.injectFault(QStringLiteral("echo/a"),
                                  FakeFault::withStatus(598, "{}").limitedTo(1));
        m_fx->backend.injectFault(QStringLiteral("auth/refresh-token"),
                                  FakeFault::withStatus(400, R"({"status":400})"));
        // echo/a's retry waits until echo/b's failed renewal has shown the sign-in page.
        WaitingRoom signedOut;
        QMetaObject::Connection gate =
            QObject::connect(&UiContext::instance().pages(), &PageNavigator::replaceStackRequested,
                             [&signedOut] { signedOut.finish(true); });
        m_fx->beforeRetry = [&signedOut]() -> QCoro::Task<> { co_await signedOut.wait(); };

        const auto [first, second] =
            runBoth(m_fx->client->get("echo/a"), m_fx->client->get("echo/b"));
        QObject::disconnect(gate);
        QCOMPARE(first.error->statusCode(), std::optional(401));
        QCOMPARE(second.error->statusCode(), std::optional(401));
        QCOMPARE(m_fx->backend.requestsTo(QStringLiteral("echo/a")).size(), 2);
        QCOMPARE(refreshCount(), 1);
        QCOMPARE(m_fx->tokens.deletedSessions, 1);
        QCOMPARE(m_fx->signInPages->size(), 1);
    }

    // A 401 for the token that a finished renewal has replaced: the request goes out again
    // with the new token, and no second renewal starts.
    void late401ForARenewedTokenIsSentAgainWithoutRenewal() {
        const QByteArray oldBearer = bearer();
        m_fx->backend.accounts().expireAllTokens();
        // echo/b leaves with the old token and is answered after echo/a's renewal.
        m_fx->backend.injectFault(QStringLiteral("echo/b"), FakeFault::delayed(300ms).limitedTo(1));

        const auto [first, second] =
            runBoth(m_fx->client->get("echo/a"), m_fx->client->get("echo/b"));
        QCOMPARE(first.status(), 200);
        QCOMPARE(second.status(), 200);
        QCOMPARE(refreshCount(), 1);
        const QList<RecordedRequest> sent = m_fx->backend.requestsTo(QStringLiteral("echo/b"));
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.first().header("Authorization"), std::optional(oldBearer));
        QCOMPARE(sent.last().header("Authorization"), std::optional(bearer()));
        QCOMPARE(m_fx->signInPages->size(), 0);
        QCOMPARE(m_fx->tokens.deletedSessions, 0);
    }

    // A request still under way when the user signs out: its 401 only fails, with no renewal
    // and no second sign-in page.
    void requestOfASignedOutSessionOnlyFails() {
        m_fx->backend.injectFault(QStringLiteral("echo/a"), FakeFault::delayed(300ms).limitedTo(1));
        QCoro::Task<ApiReply> pending = m_fx->client->get("echo/a");
        QTRY_COMPARE(m_fx->backend.requestsTo(QStringLiteral("echo/a")).size(), 1);
        awaitTask(m_fx->tokens.deleteLoginSession());
        m_fx->backend.accounts().expireAllTokens();
        const Outcome outcome = run(std::move(pending));
        QCOMPARE(outcome.error->statusCode(), std::optional(401));
        QCOMPARE(refreshCount(), 0);
        QCOMPARE(m_fx->signInPages->size(), 0);
        QCOMPARE(m_fx->tokens.deletedSessions, 1);
    }

    // A 401 that arrives after another user signed in: the request is not sent again with the
    // new user's token, which would act as that user.
    void requestOfTheUserBeforeIsNotSentAsTheNext() {
        FakeFault refused = FakeFault::withStatus(401, R"({"status":401})").limitedTo(1);
        refused.delay = 300ms;
        m_fx->backend.injectFault(QStringLiteral("echo/a"), refused);
        QCoro::Task<ApiReply> pending = m_fx->client->get("echo/a");
        QTRY_COMPARE(m_fx->backend.requestsTo(QStringLiteral("echo/a")).size(), 1);
        awaitTask(m_fx->tokens.deleteLoginSession());
        const auto next = m_fx->backend.accounts().signIn(
            QStringLiteral("budi.santoso@toko-contoh.test"), QStringLiteral("rahasia-demo-2"));
        QVERIFY(next);
        m_fx->tokens.token = next->token;
        m_fx->tokens.refreshToken = next->refreshToken;
        const Outcome outcome = run(std::move(pending));
        QCOMPARE(outcome.error->statusCode(), std::optional(401));
        QCOMPARE(m_fx->backend.requestsTo(QStringLiteral("echo/a")).size(), 1);
        QCOMPARE(refreshCount(), 0);
        QCOMPARE(m_fx->signInPages->size(), 0);
    }

    // A request that left without a token (a late one of a session that ended): its 401 has
    // nothing to renew and must not put a second sign-in page over the one being typed on.
    void tokenlessRequestOnlyFails() {
        awaitTask(m_fx->tokens.deleteLoginSession());
        m_fx->backend.injectFault(QStringLiteral("echo/a"),
                                  FakeFault::withStatus(401, R"({"status":401})").limitedTo(1));
        const Outcome outcome = run(m_fx->client->get("echo/a"));
        QCOMPARE(outcome.error->statusCode(), std::optional(401));
        QCOMPARE(refreshCount(), 0);
        QCOMPARE(m_fx->signInPages->size(), 0);
        QCOMPARE(m_fx->tokens.deletedSessions, 1);
    }

    void noRefreshTokenSignsOutAtOnce() {
        m_fx->tokens.refreshToken.reset();
        m_fx->backend.accounts().expireAllTokens();
        // The second request's 401 arrives after the session has ended: it only fails.
        const auto [first, second] =
            runBoth(m_fx->client->get("echo/a"), m_fx->client->get("echo/b"));
        QCOMPARE(first.error->statusCode(), std::optional(401));
        QCOMPARE(second.error->statusCode(), std::optional(401));
        QCOMPARE(refreshCount(), 0);
        QCOMPARE(m_fx->tokens.deletedSessions, 1);
        QCOMPARE(m_fx->signInPages->size(), 1);
    }

    void newSessionRenewsAgainAfterASignOut() {
        m_fx->tokens.refreshToken.reset();
        m_fx->backend.accounts().expireAllTokens();
        QVERIFY(run(m_fx->client->get("echo")).error);
        QCOMPARE(m_fx->tokens.deletedSessions, 1);

        m_fx->signIn();
        m_fx->backend.accounts().expireAllTokens();
        QCOMPARE(run(m_fx->client->get("echo")).status(), 200);
        QCOMPARE(refreshCount(), 1);
        QCOMPARE(m_fx->tokens.deletedSessions, 1);
    }

    void renewalWithOnlyATokenKeepsTheRefreshToken() {
        const QString refresh = *m_fx->tokens.refreshToken;
        m_fx->backend.accounts().expireAllTokens();
        m_fx->backend.injectFault(QStringLiteral("auth/refresh-token"),
                                  FakeFault::withStatus(200, R"({"token":"at_tidak_dikenal"})"));
        // The backend does not know the new token: the request sent again fails with its 401
        // and starts no second renewal.
        const Outcome outcome = run(m_fx->client->get("echo"));
        QCOMPARE(outcome.error->statusCode(), std::optional(401));
        QCOMPARE(m_fx->tokens.token, std::optional<QString>("at_tidak_dikenal"));
        QCOMPARE(m_fx->tokens.refreshToken, std::optional(refresh));
        QCOMPARE(refreshCount(), 1);
        QCOMPARE(m_fx->backend.requestsTo(QStringLiteral("echo")).size(), 2);
        QCOMPARE(m_fx->tokens.deletedSessions, 0);
    }

    void unauthorizedRefreshPathStartsNoRenewal() {
        const Outcome outcome = run(m_fx->client->post(
            "auth/refresh-token", QJsonDocument(QJsonObject{{QStringLiteral("refresh_token"),
                                                             QStringLiteral("rt_palsu")}})));
        QCOMPARE(outcome.error->statusCode(), std::optional(401));
        QCOMPARE(refreshCount(), 1);
        QCOMPARE(m_fx->tokens.deletedSessions, 0);
    }

    void laterBaseUrlReachesTheRenewalClient() {
        FakeBackend moved;
        QVERIFY(moved.loadSeed(QString::fromUtf8(bundledSeedFolder())));
        QVERIFY(moved.start() != 0);
        const auto session = moved.accounts().signIn(seedEmail(), seedPassword());
        m_fx->tokens.token = session->token;
        m_fx->tokens.refreshToken = session->refreshToken;
        moved.accounts().expireAllTokens();
        BaseApiService::setBaseUrl(moved.baseUrl());

        QCOMPARE(run(m_fx->client->get("echo")).status(), 200);
        QCOMPARE(moved.requestsTo(QStringLiteral("auth/refresh-token")).size(), 1);
        QCOMPARE(refreshCount(), 0);
    }

    void multipartIsSentAgainWholeAfterRenewal() {
        QTemporaryDir dir;
        const QString path = writeFile(dir.path(), QStringLiteral("chart.png"),
                                       QByteArrayLiteral("size-chart-pixels"));
        m_fx->backend.injectFault(QStringLiteral("echo/ai/chart/image-to-text"),
                                  FakeFault::unauthorizedUntilRenewal());

        const MultipartForm form = imageForm(path);
        const Outcome outcome = run(m_fx->client->post("echo/ai/chart/image-to-text", form,
                                                       {QByteArrayLiteral("multipart/form-data")}));
        QCOMPARE(outcome.status(), 200);
        const QList<RecordedRequest> sent =
            m_fx->backend.requestsTo(QStringLiteral("echo/ai/chart/image-to-text"));
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.last().body, sent.first().body);
        QVERIFY(sent.last().body.contains("size-chart-pixels"));
        QVERIFY(sent.last().body.contains("--" + form.boundary()));
        QCOMPARE(sent.last().header("Authorization"), std::optional(bearer()));
        QVERIFY(sent.first().header("Authorization") != sent.last().header("Authorization"));
    }

    void noMountedRootStillEndsTheSession() {
        UiContext::instance().unmount(&m_fx->navigatorRoot);
        m_fx->tokens.refreshToken.reset();
        m_fx->backend.accounts().expireAllTokens();
        QVERIFY(run(m_fx->client->get("echo/x")).error);
        QCOMPARE(m_fx->tokens.deletedSessions, 1);
        QCOMPARE(m_fx->signInPages->size(), 0);
    }
};

PELNARI_TEST(SessionRenewalTest)
#include "test_session_renewal.moc"
