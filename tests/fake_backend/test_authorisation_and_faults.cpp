#include "backend_client.h"
#include "support/test_registry.h"

#include <QTest>

// Who may call what, and misbehaviour by method and path pattern.
class AuthorisationAndFaultsTest : public QObject {
    Q_OBJECT
private:
    BackendClient m_client;

private slots:
    void init() { QVERIFY(m_client.start()); }

    // Walks the route table itself, so a route added later is covered too.
    void everyProtectedRouteWantsAToken() {
        const QSet<QString> open{
            QStringLiteral("auth/signin"),         QStringLiteral("auth/refresh-token"),
            QStringLiteral("auth/reset-password"), QStringLiteral("account/update-password"),
            QStringLiteral("files/{name...}"),     QStringLiteral("v1/secret/data/{name...}"),
            QStringLiteral("videos/{name...}"),    QStringLiteral("downloads/{name...}"),
            QStringLiteral("pages/{name}"),        QStringLiteral("changelogs")};
        const QByteArray expired = m_client.signIn();
        m_client.backend().accounts().expireAllTokens();
        int protectedRoutes = 0;
        for (const Route& route : m_client.backend().routeTable().routes()) {
            const QByteArray method = route.method == "*" ? QByteArray("GET") : route.method;
            const QString path = route.pattern.sample(QStringLiteral("1"));
            // The loopback control of the test backend itself ("fake/...") is open too.
            const bool isOpen = open.contains(route.pattern.text()) ||
                                route.pattern.text().startsWith(QStringLiteral("fake/"));
            QCOMPARE(route.access == RouteAccess::Public, isOpen);
            const auto anonymous = m_client.send(method, path, "{}", QByteArray());
            const auto stale = m_client.send(method, path, "{}", expired);
            if (isOpen) {
                // Such a route may refuse the request itself, never for want of a token.
                QVERIFY2(anonymous.json().value(QStringLiteral("message")) !=
                             QStringLiteral("Unauthorized"),
                         qPrintable(path));
                continue;
            }
            ++protectedRoutes;
            QVERIFY2(anonymous.status == 401, qPrintable(method + ' ' + path));
            QVERIFY2(stale.status == 401, qPrintable(method + ' ' + path));
            QCOMPARE(anonymous.json().value(QStringLiteral("status")).toInt(), 401);
        }
        QVERIFY(protectedRoutes > 90);
    }

    void signedOutTokenStopsWorking() {
        m_client.signIn();
        QCOMPARE(m_client.get(QStringLiteral("auth/verify")).status, 200);
        QCOMPARE(m_client.send("POST", QStringLiteral("auth/logout")).status, 200);
        QCOMPARE(m_client.get(QStringLiteral("auth/verify")).status, 401);
    }

    void unknownPathsAndMethods() {
        m_client.signIn();
        QCOMPARE(m_client.get(QStringLiteral("chat/nothing/here")).status, 404);
        QCOMPARE(m_client.send("PATCH", QStringLiteral("chat/tags")).status, 405);
        QCOMPARE(m_client.get(QStringLiteral("chat/session/424242/message/list")).status, 404);
        // An id that is no number reaches its route and is not found there.
        QCOMPARE(m_client.get(QStringLiteral("buyer/abc/profile")).status, 404);
    }

    void faultsMatchMethodAndPattern_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QByteArray>("sentMethod");
        QTest::addColumn<QString>("sentPath");
        QTest::addColumn<int>("status");
        QTest::newRow("pattern hit") << QByteArray("GET") << "buyer/{buyerId}/profile"
                                     << QByteArray("GET") << "buyer/90003/profile" << 503;
        QTest::newRow("other method passes") << QByteArray("POST") << "chat/views"
                                             << QByteArray("GET") << "chat/views?page=1" << 200;
        QTest::newRow("any method")
            << QByteArray("*") << "chat/views" << QByteArray("GET") << "chat/views?page=1" << 503;
        QTest::newRow("escaped id in a pattern")
            << QByteArray("GET") << "order/{store}/{buyer}/{orderId}" << QByteArray("GET")
            << "order/501/90001/INV%2F1" << 503;
        QTest::newRow("literal route not hit by a longer path")
            << QByteArray("GET") << "chat/tags" << QByteArray("GET") << "chat/stats" << 200;
    }
    void faultsMatchMethodAndPattern() {
        QFETCH(QByteArray, method);
        QFETCH(QString, pattern);
        QFETCH(QByteArray, sentMethod);
        QFETCH(QString, sentPath);
        QFETCH(int, status);
        m_client.signIn();
        m_client.backend().injectFault(method, pattern,
                                       FakeFault::withStatus(503, R"({"status":503})"));
        QCOMPARE(m_client.send(sentMethod, sentPath).status, status);
        m_client.backend().clearFaults();
        QVERIFY(m_client.send(sentMethod, sentPath).status != 503);
    }

    void latestMatchingFaultWinsAndCountsDown() {
        m_client.signIn();
        FakeBackend& backend = m_client.backend();
        backend.injectFault("*", QStringLiteral("chat/session/{buyerId}/{rest...}"),
                            FakeFault::withStatus(500));
        backend.injectFault("GET", QStringLiteral("chat/session/{buyerId}/metadata"),
                            FakeFault::withStatus(422).limitedTo(1));
        QCOMPARE(m_client.get(QStringLiteral("chat/session/90001/metadata")).status, 422);
        QCOMPARE(m_client.get(QStringLiteral("chat/session/90001/metadata")).status, 500);
        QCOMPARE(m_client.get(QStringLiteral("chat/stats")).status, 200);
    }
};

PELNARI_TEST(AuthorisationAndFaultsTest)
#include "test_authorisation_and_faults.moc"
