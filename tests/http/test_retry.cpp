/*
 * Checks when a failed request is sent again, both through the whole client and directly on
 * RetryPolicy. The fake backend counts the sendings that reach it, and the fixture notes the pause
 * before each repeat, so the two together tell the client's own retry from a repeat made by the
 * network layer. Reads get one repeat for some failures, writes none, and the token renewal up to
 * two with a growing pause.
 */
#include "core/services/http/api_request.h"
#include "core/services/http/retry_policy.h"
#include "core/services/http/transport_error.h"
#include "support/http_fixture.h"
#include "support/test_registry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using std::chrono::milliseconds;
using Delays = QList<milliseconds>;

// Needed so that a list of milliseconds can be a column type and pass through QFETCH.
Q_DECLARE_METATYPE(std::chrono::milliseconds)

// Which failures are sent again, how often, and after which pause.
class RetryTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<HttpFixture> m_fx;

private slots:
    void init() {
        m_fx = std::make_unique<HttpFixture>();
        m_fx->signIn();
    }
    void cleanup() { m_fx.reset(); }

    void mainClientStatuses_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("sendings");
        // The number counts every sending, the first included, so 2 means one repeat. The fault
        // has no limit here, so the repeat fails as well.
        for (int status : {522, 598, 599})
            QTest::addRow("%d sent once more", status) << status << 2;
        for (int status : {408, 429, 500, 502, 503, 504})
            QTest::addRow("%d not sent again", status) << status << 1;
    }
    void mainClientStatuses() {
        QFETCH(int, status);
        QFETCH(int, sendings);
        m_fx->backend.injectFault(QStringLiteral("echo/retry"),
                                  FakeFault::withStatus(status, "{}"));
        const Outcome outcome = run(m_fx->client->get("echo/retry"));
        QVERIFY(outcome.error);
        QCOMPARE(m_fx->backend.requestsTo(QStringLiteral("echo/retry")).size(), sendings);
        // Compares the pauses themselves and not just their number: exactly one of 1000 ms, or
        // none at all.
        QCOMPARE(m_fx->delays, sendings == 2 ? Delays{milliseconds(1000)} : Delays{});
    }

    // A client that ends while a retry waits (a test's services going, a sign-out) sends
    // nothing more: the request fails with the first failure.
    void clientEndedDuringRetryPause() {
        // Only the first sending fails. A second one would succeed, so the error checked below can
        // only come from the request not being repeated.
        m_fx->backend.injectFault(QStringLiteral("echo/retry"),
                                  FakeFault::withStatus(598, "{}").limitedTo(1));
        // Destroys the client while its own request is still suspended in the retry step. The
        // request must therefore be able to finish without touching the client again.
        m_fx->beforeRetry = [this]() -> QCoro::Task<> {
            m_fx->client.reset();
            co_return;
        };
        const Outcome outcome = run(m_fx->client->get("echo/retry"));
        QVERIFY(outcome.error);
        QCOMPARE(m_fx->backend.requestsTo(QStringLiteral("echo/retry")).size(), 1);
    }

    // A request that changes data is never sent a second time once it may have reached the
    // server: neither by the client's retry (a 598, a dropped connection) nor by the network
    // layer's own re-sending of a request whose connection closed unanswered.
    void writeIsNeverSentTwice_data() {
        QTest::addColumn<FakeFault>("fault");
        QTest::newRow("handled, then the connection closes") << FakeFault::handledThenDropped();
        QTest::newRow("connection dropped") << FakeFault::dropped();
        QTest::newRow("598") << FakeFault::withStatus(598, "{}");
    }
    void writeIsNeverSentTwice() {
        // These faults include ones for which a read is repeated, such as the 598, so the rows
        // show that the method of the request decides.
        QFETCH(FakeFault, fault);
        // A GET first, so the POST goes out on a connection that was used before.
        QCOMPARE(run(m_fx->client->get("echo/warm")).status(), 200);
        m_fx->backend.injectFault(QStringLiteral("echo/write"), fault);
        const Outcome outcome = run(m_fx->client->post("echo/write"));
        QVERIFY(outcome.error);
        // Counted at the backend, so a repeat by the network layer would show here, while the
        // empty delay list rules out one by the client.
        QCOMPARE(m_fx->backend.requestsTo(QStringLiteral("echo/write")).size(), 1);
        QVERIFY(m_fx->delays.isEmpty());
    }

    // The reply the backend stored before its connection closed is stored once.
    void replyLostAfterStoringIsStoredOnce() {
        QCOMPARE(run(m_fx->client->get("echo/warm")).status(), 200);
        // The text and the ApiPath built below must name the same route, or the fault would not
        // meet the request and the reply would simply succeed.
        const QString path = QStringLiteral("chat/session/90002/reply");
        m_fx->backend.injectFault(path, FakeFault::handledThenDropped());
        const QString content = QStringLiteral("Pesanan sudah dikirim ya kak");
        const Outcome outcome = run(
            m_fx->client->post(ApiPath{"chat/session", qint64(90002), "reply"},
                               QJsonDocument(QJsonObject{{QStringLiteral("content"), content}})));
        QVERIFY(outcome.error);
        // Counts rows by their content, so other messages in the backend's data do not matter.
        // Zero would mean the reply was lost, two that it was sent again.
        int stored = 0;
        for (const QJsonObject& row : m_fx->backend.world().messages.rows())
            stored += row.value(QStringLiteral("content")).toString() == content ? 1 : 0;
        QCOMPARE(stored, 1);
    }

    void retriedRequestCanSucceed() {
        // The limit of one lets the repeat reach the normal echo route, which answers 200.
        m_fx->backend.injectFault(QStringLiteral("echo/flaky"),
                                  FakeFault::withStatus(598, "{}").limitedTo(1));
        const Outcome outcome = run(m_fx->client->get("echo/flaky"));
        QCOMPARE(outcome.status(), 200);
        const QList<RecordedRequest> sent = m_fx->backend.requestsTo(QStringLiteral("echo/flaky"));
        QCOMPARE(sent.size(), 2);
        // Sent again through every step: it still carries the session's token.
        QCOMPARE(sent.last().header("Authorization"), sent.first().header("Authorization"));
    }

    // The renewal client sends its request up to twice more, after 1 s and then 3 s.
    void renewalClientStatuses_data() {
        QTest::addColumn<int>("failures");
        // With n failures the renewal is sent n + 1 times, up to 3: one 503 gives 2 sendings, two
        // give 3.
        QTest::addColumn<int>("refreshSendings");
        QTest::addColumn<Delays>("delays");
        QTest::addColumn<bool>("renewed");
        QTest::newRow("one 503") << 1 << 2 << Delays{milliseconds(1000)} << true;
        QTest::newRow("two 503") << 2 << 3 << Delays{milliseconds(1000), milliseconds(3000)}
                                 << true;
        // Here -1 sets no limit on the fault, so the third sending fails too and the renewal gives
        // up after 1 s and 3 s.
        QTest::newRow("503 every time")
            << -1 << 3 << Delays{milliseconds(1000), milliseconds(3000)} << false;
    }
    void renewalClientStatuses() {
        QFETCH(int, failures);
        QFETCH(int, refreshSendings);
        QFETCH(Delays, delays);
        QFETCH(bool, renewed);
        // The expired tokens make the plain GET below trigger a renewal, so the renewal client is
        // tested through the path that normal calls take.
        m_fx->backend.accounts().expireAllTokens();
        m_fx->backend.injectFault(QStringLiteral("auth/refresh-token"),
                                  FakeFault::withStatus(503, "{}").limitedTo(failures));
        const Outcome outcome = run(m_fx->client->get("echo"));
        // If the renewal succeeds, the original GET is completed and gives a reply; if not, the
        // caller gets an error.
        QCOMPARE(outcome.reply.has_value(), renewed);
        QCOMPARE(m_fx->backend.requestsTo(QStringLiteral("auth/refresh-token")).size(),
                 refreshSendings);
        // The list holds the renewal's pauses alone, so sending the original request again with
        // the new token must add no pause of its own.
        QCOMPARE(m_fx->delays, delays);
    }

    void failureKinds_data() {
        QTest::addColumn<TransportErrorKind>("kind");
        QTest::addColumn<int>("status");
        // Separates the two rows of kind unknown: with a format error the server did answer and a
        // repeat is pointless, without one the failure may pass.
        QTest::addColumn<bool>("formatError");
        QTest::addColumn<bool>("mainRetries");
        QTest::addColumn<bool>("renewalRetries");
        using K = TransportErrorKind;
        QTest::newRow("cancelled") << K::cancel << 0 << false << false << false;
        QTest::newRow("unreadable body") << K::unknown << 200 << true << false << false;
        QTest::newRow("connection") << K::connectionError << 0 << false << true << true;
        QTest::newRow("connect time-out") << K::connectionTimeout << 0 << false << true << true;
        QTest::newRow("receive time-out") << K::receiveTimeout << 0 << false << true << true;
        QTest::newRow("certificate") << K::badCertificate << 0 << false << true << true;
        QTest::newRow("other") << K::unknown << 0 << false << true << true;
        QTest::newRow("401") << K::badResponse << 401 << false << false << false;
        // The one row where the policies differ: a 503 is repeated for the renewal but not by the
        // main client.
        QTest::newRow("503") << K::badResponse << 503 << false << false << true;
        QTest::newRow("599") << K::badResponse << 599 << false << true << true;
    }
    void failureKinds() {
        QFETCH(TransportErrorKind, kind);
        QFETCH(int, status);
        QFETCH(bool, formatError);
        QFETCH(bool, mainRetries);
        QFETCH(bool, renewalRetries);
        // A status of 0 in the table stands for no reply, which is passed on as nullopt and not as
        // a reply with status 0.
        const TransportError error(
            kind, status ? std::optional(ApiReply{status, {}}) : std::nullopt, formatError);
        // The policy also looks at the request. GET is set so that the result depends on the error
        // alone, since a write would not be repeated.
        ApiRequest read;
        read.method = "GET";
        QCOMPARE(RetryPolicy::mainClient().isRetryable(error, read), mainRetries);
        QCOMPARE(RetryPolicy::renewalClient().isRetryable(error, read), renewalRetries);
    }
};

PELNARI_TEST(RetryTest)
#include "test_retry.moc"
