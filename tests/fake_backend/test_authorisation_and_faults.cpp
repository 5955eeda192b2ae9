/*
 * Checks over HTTP which routes of the fake backend need a token, how it answers unknown paths and
 * methods, and how injected faults are matched, counted and cleared. Each test gets a freshly
 * seeded backend from `init` and then signs in by itself. Faults are set in two ways, directly
 * through `injectFault` and as JSON posted to "fake/fault". The data tables hold the requests and
 * the expected statuses, and where a fault may or may not let the request be handled, the stored
 * messages are counted as well.
 */
#include "backend_client.h"
#include "support/test_registry.h"

#include <QTest>

namespace {

const QByteArray gatewayPage = "<html><body><h1>504 Gateway Time-out</h1></body></html>";

// Starts from a complete, valid fault and applies the changes on top, so a table row names just
// what differs. An undefined value takes the key out: {"method", absent} gives a fault without a
// method.
QJsonObject gatewayFault(std::initializer_list<std::pair<QString, QJsonValue>> changes) {
    QJsonObject fault{{QStringLiteral("method"), QStringLiteral("POST")},
                      {QStringLiteral("path"), QStringLiteral("chat/session/{buyerId}/reply")},
                      {QStringLiteral("status"), 504},
                      {QStringLiteral("body"), QString::fromUtf8(gatewayPage)},
                      {QStringLiteral("content_type"), QStringLiteral("text/html")},
                      {QStringLiteral("handled"), true}};
    for (const auto& [name, value] : changes) {
        if (value.isUndefined())
            fault.remove(name);
        else
            fault.insert(name, value);
    }
    return fault;
}

// Looks at the backend's stored rows directly, so a fault on the HTTP side cannot distort the
// count.
int storedCount(FakeBackend& backend, const QString& content) {
    int count = 0;
    for (const QJsonObject& row : backend.world().messages.rows())
        count += row.value(QStringLiteral("content")).toString() == content ? 1 : 0;
    return count;
}

} // namespace

// Who may call what, and misbehaviour by method and path pattern.
class AuthorisationAndFaultsTest : public QObject {
    Q_OBJECT
private:
    BackendClient m_client;

private slots:
    // Qt Test runs this before each test function and each data row, so faults and messages of one
    // row never reach the next.
    void init() { QVERIFY(m_client.start()); }

    // Walks the route table itself, so a route added later is covered too.
    void everyProtectedRouteWantsAToken() {
        // Compared with the text of the route patterns, so an entry has to be spelled with its
        // placeholders.
        const QSet<QString> open{
            QStringLiteral("auth/signin"),         QStringLiteral("auth/refresh-token"),
            QStringLiteral("auth/reset-password"), QStringLiteral("account/update-password"),
            QStringLiteral("files/{name...}"),     QStringLiteral("v1/secret/data/{name...}"),
            QStringLiteral("videos/{name...}"),    QStringLiteral("downloads/{name...}"),
            QStringLiteral("pages/{name}"),        QStringLiteral("changelogs")};
        // The token is taken before all tokens are expired, which leaves one that was once valid.
        // It is passed explicitly below to make clear which request carries it.
        const QByteArray expired = m_client.signIn();
        m_client.backend().accounts().expireAllTokens();
        int protectedRoutes = 0;
        for (const Route& route : m_client.backend().routeTable().routes()) {
            // "*" stands for any method and is not one to send, so GET is used for such routes.
            const QByteArray method = route.method == "*" ? QByteArray("GET") : route.method;
            const QString path = route.pattern.sample(QStringLiteral("1"));
            // The loopback control of the test backend itself ("fake/...") is open too.
            const bool isOpen = open.contains(route.pattern.text()) ||
                                route.pattern.text().startsWith(QStringLiteral("fake/"));
            // Works in both directions: a public route missing from the list fails, and so does a
            // listed route that has become protected.
            QCOMPARE(route.access == RouteAccess::Public, isOpen);
            // The empty array overrides the token that `signIn` stored. Leaving the argument out
            // would send the expired token instead.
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
        // Guards the loop itself, which would pass without checking anything if the route table
        // were empty.
        QVERIFY(protectedRoutes > 90);
    }

    void signedOutTokenStopsWorking() {
        m_client.signIn();
        QCOMPARE(m_client.get(QStringLiteral("auth/verify")).status, 200);
        // The client still holds its token after the logout, so the 401 below comes from the
        // backend refusing it and not from a missing header.
        QCOMPARE(m_client.send("POST", QStringLiteral("auth/logout")).status, 200);
        QCOMPARE(m_client.get(QStringLiteral("auth/verify")).status, 401);
    }

    void unknownPathsAndMethods() {
        m_client.signIn();
        QCOMPARE(m_client.get(QStringLiteral("chat/nothing/here")).status, 404);
        // The path "chat/tags" exists but not for PATCH, hence 405 and not 404.
        QCOMPARE(m_client.send("PATCH", QStringLiteral("chat/tags")).status, 405);
        // Here the route exists and it is the buyer that is unknown, which also gives 404.
        QCOMPARE(m_client.get(QStringLiteral("chat/session/424242/message/list")).status, 404);
        // An id that is no number reaches its route and is not found there.
        QCOMPARE(m_client.get(QStringLiteral("buyer/abc/profile")).status, 404);
    }

    // `method` and `pattern` describe the fault, `sentMethod` and `sentPath` the request made
    // against it. A status of 503 means that the fault was hit, 200 that the route answered as
    // usual.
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
        // The escaped slash must stay inside one segment. "INV%2F1" then fills {orderId}, whereas
        // decoding it before splitting would give five segments against the four of the pattern.
        QTest::newRow("escaped id in a pattern")
            << QByteArray("GET") << "order/{store}/{buyer}/{orderId}" << QByteArray("GET")
            << "order/501/90001/INV%2F1" << 503;
        // Both paths have two segments and differ in the last one, so the literal pattern must not
        // match.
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
        // The fault has no limit and stays in force until `clearFaults`.
        m_client.backend().injectFault(method, pattern,
                                       FakeFault::withStatus(503, R"({"status":503})"));
        QCOMPARE(m_client.send(sentMethod, sentPath).status, status);
        m_client.backend().clearFaults();
        // What the route answers by itself differs from row to row, so it is enough that the
        // fault's 503 is gone.
        QVERIFY(m_client.send(sentMethod, sentPath).status != 503);
    }

    // "fake/fault" sets a fault over HTTP for the demo; the replies after it, in order, are
    // answered with these statuses ("clear" stands for a DELETE of "fake/fault" between them).
    void faultSetOverHttp_data() {
        QTest::addColumn<QJsonObject>("fault");
        // Empty when the fault should be accepted. Otherwise it is a text that the message of the
        // 400 reply has to contain.
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QStringList>("answers");
        // Makes `gatewayFault` drop the key, which is different from sending it as null.
        const QJsonValue absent(QJsonValue::Undefined);
        QTest::newRow("handled 504 page, once by default")
            << gatewayFault({}) << QString() << QStringList{"504", "200"};
        QTest::newRow("count of two")
            << gatewayFault({{"count", 2}}) << QString() << QStringList{"504", "504", "200"};
        // With `handled` false the request is answered with the fault and goes no further, so its
        // message must not be stored.
        QTest::newRow("not handled: 503 only, nothing stored")
            << gatewayFault({{"status", 503}, {"handled", false}}) << QString()
            << QStringList{"503", "200"};
        // The path may have a leading slash and a real id in place of the placeholder, and the
        // case of the method does not matter.
        QTest::newRow("exact path, lower-case method")
            << gatewayFault({{"method", "post"}, {"path", "/chat/session/90060/reply"}})
            << QString() << QStringList{"504", "200"};
        QTest::newRow("another method passes")
            << gatewayFault({{"method", "GET"}}) << QString() << QStringList{"200"};
        // The first reply uses one of the three, and the DELETE must discard the other two.
        QTest::newRow("cleared") << gatewayFault({{"count", 3}}) << QString()
                                 << QStringList{"504", "clear", "200"};
        // From here on most rows are refusals. A refused fault must leave nothing behind, so the
        // first reply after it is already 200.
        QTest::newRow("no method")
            << gatewayFault({{"method", absent}}) << "method" << QStringList{"200"};
        QTest::newRow("unknown method")
            << gatewayFault({{"method", "SEND"}}) << "method" << QStringList{"200"};
        QTest::newRow("no path") << gatewayFault({{"path", absent}}) << "path"
                                 << QStringList{"200"};
        // Such a pattern would also cover "fake/fault", and the DELETE that clears faults would
        // then be answered by the fault.
        QTest::newRow("path over the control itself")
            << gatewayFault({{"path", "{rest...}"}}) << "fake/fault" << QStringList{"200"};
        QTest::newRow("no status")
            << gatewayFault({{"status", absent}}) << "status" << QStringList{"200"};
        // 99 and 600 lie just outside the HTTP status classes 1xx to 5xx.
        QTest::newRow("status 99")
            << gatewayFault({{"status", 99}}) << "status" << QStringList{"200"};
        QTest::newRow("status 600")
            << gatewayFault({{"status", 600}}) << "status" << QStringList{"200"};
        QTest::newRow("count 0") << gatewayFault({{"count", 0}}) << "count" << QStringList{"200"};
        // Without a status the fault only delays, and the route gives its own answer. Both replies
        // are therefore 200, the late one and the one after it, and both messages are stored
        // although `handled` is absent.
        QTest::newRow("delay alone: answered late as usual")
            << gatewayFault({{"status", absent}, {"handled", absent}, {"delay_ms", 200}})
            << QString() << QStringList{"200", "200"};
        QTest::newRow("delay with a page")
            << gatewayFault({{"delay_ms", 200}}) << QString() << QStringList{"504", "200"};
        QTest::newRow("negative delay")
            << gatewayFault({{"delay_ms", -1}}) << "delay_ms" << QStringList{"200"};
        // The line break would start a second header line in the reply, so the value is refused.
        QTest::newRow("content type of two lines")
            << gatewayFault({{"content_type", "text/html\r\nSet-Cookie: a=b"}}) << "content_type"
            << QStringList{"200"};
    }
    void faultSetOverHttp() {
        QFETCH(QJsonObject, fault);
        QFETCH(QString, refusal);
        QFETCH(QStringList, answers);
        m_client.signIn();
        const auto set = m_client.sendJson("POST", QStringLiteral("fake/fault"), fault);
        QCOMPARE(set.status, refusal.isEmpty() ? 200 : 400);
        // Every string contains the empty string, so for an accepted fault this check passes with
        // any message.
        QVERIFY2(set.json().value(QStringLiteral("message")).toString().contains(refusal),
                 set.body.constData());

        // A missing key reads as false.
        const bool handled = fault.value(QStringLiteral("handled")).toBool();
        const QString expectedType = fault.value(QStringLiteral("content_type")).toString();
        const QString reply = QStringLiteral("chat/session/90060/reply");
        for (qsizetype i = 0; i < answers.size(); ++i) {
            if (answers[i] == QLatin1String("clear")) {
                QCOMPARE(m_client.send("DELETE", QStringLiteral("fake/fault")).status, 200);
                continue;
            }
            // The index makes the content unique, so the count below concerns this one request.
            // After a "clear" the number skips: 504, clear, 200 sends "Balasan 0" and "Balasan 2".
            const QString content = QStringLiteral("Balasan %1").arg(i);
            const auto answer = m_client.sendJson(
                "POST", reply,
                {{QStringLiteral("buyer_id"), 90060}, {QStringLiteral("content"), content}});
            const int status = answers[i].toInt();
            QCOMPARE(answer.status, status);
            if (status != 200) {
                QCOMPARE(answer.body, gatewayPage);
                QCOMPARE(answer.contentType, expectedType.toUtf8());
            }
            // The condition groups as (status == 200 || handled) ? 1 : 0. A handled 504 is stored
            // although the client sees an error page, an unhandled 503 is not, and a plain 200 is
            // stored once.
            QCOMPARE(storedCount(m_client.backend(), content), status == 200 || handled ? 1 : 0);
        }
    }

    void latestMatchingFaultWinsAndCountsDown() {
        m_client.signIn();
        FakeBackend& backend = m_client.backend();
        // The broad fault goes in first, because the later one wins where both match. In the
        // reverse order the 500 would hide the 422.
        backend.injectFault("*", QStringLiteral("chat/session/{buyerId}/{rest...}"),
                            FakeFault::withStatus(500));
        backend.injectFault("GET", QStringLiteral("chat/session/{buyerId}/metadata"),
                            FakeFault::withStatus(422).limitedTo(1));
        QCOMPARE(m_client.get(QStringLiteral("chat/session/90001/metadata")).status, 422);
        // The 422 was good for one reply and is used up, so the same request now falls through to
        // the older fault.
        QCOMPARE(m_client.get(QStringLiteral("chat/session/90001/metadata")).status, 500);
        QCOMPARE(m_client.get(QStringLiteral("chat/stats")).status, 200);
    }
};

PELNARI_TEST(AuthorisationAndFaultsTest)
#include "test_authorisation_and_faults.moc"
