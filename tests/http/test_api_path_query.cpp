/*
 * Checks how ApiPath and ApiQuery turn data into the bytes of a request, first on the objects
 * themselves and then on what the fake backend recorded. Data goes in as a separate QString
 * argument and must come out as one percent-encoded segment or value, while literal route text may
 * hold several segments. The signed-in fixture sends the request, and comparing the recorded
 * encoded and decoded forms shows that nothing on the way encodes twice or splits the data. The
 * later tests fix the order of query keys and the treatment of nulls.
 */
#include "core/services/http/api_path.h"
#include "core/services/http/api_query.h"
#include "support/http_fixture.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

// Paths and queries built from data reach the backend as the data, never as other segments,
// other items or a fragment.
class ApiPathQueryTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<HttpFixture> m_fx;

private slots:
    // Qt Test calls init() and cleanup() around each data row, so the recorded requests start
    // afresh and a row may rely on last() or on an empty list.
    void init() {
        m_fx = std::make_unique<HttpFixture>();
        m_fx->signIn();
    }
    void cleanup() { m_fx.reset(); }

    void dataStaysOneSegmentAndOneValue_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("slash") << "INV/2024/05" << QByteArray("INV%2F2024%2F05");
        QTest::newRow("question mark") << "apa?" << QByteArray("apa%3F");
        QTest::newRow("ampersand and equals") << "a&b=c" << QByteArray("a%26b%3Dc");
        // The text already looks encoded, yet its percent sign is data: "%" becomes "%25" and the
        // "25" after it stays, giving "%2525". Decoding once then returns "100%25", not "100%".
        QTest::newRow("percent") << "diskon 100%25" << QByteArray("diskon%20100%2525");
        QTest::newRow("hash") << "#promo" << QByteArray("%23promo");
        QTest::newRow("spaces") << " kaos  merah " << QByteArray("%20kaos%20%20merah%20");
        QTest::newRow("non-ASCII") << QStringLiteral("café ☕ 東京")
                                   << QByteArray("caf%C3%A9%20%E2%98%95%20%E6%9D%B1%E4%BA%AC");
        QTest::newRow("everything") << "a/b?c&d%e#f g" << QByteArray("a%2Fb%3Fc%26d%25e%23f%20g");
    }
    void dataStaysOneSegmentAndOneValue() {
        QFETCH(QString, data);
        QFETCH(QByteArray, encoded);
        // The literal "echo/buyer" splits at its slash into two segments, while the QString stays
        // whole, so "a/b?c&d%e#f g" still yields four segments in total.
        const ApiPath path{"echo/buyer", data, "messages"};
        QCOMPARE(path.segments(), (QStringList{QStringLiteral("echo"), QStringLiteral("buyer"),
                                               data, QStringLiteral("messages")}));
        QCOMPARE(path.encoded(), "echo/buyer/" + encoded + "/messages");

        ApiQuery query;
        query.add(QStringLiteral("q"), data).add(QStringLiteral("page"), 2);
        const Outcome outcome = run(m_fx->client->get(path, query));
        QCOMPARE(outcome.status(), 200);
        const RecordedRequest& sent = m_fx->backend.requests().last();
        QCOMPARE(sent.encodedPath, QString::fromUtf8("echo/buyer/" + encoded + "/messages"));
        QCOMPARE(sent.path, QStringLiteral("echo/buyer/") + data + QStringLiteral("/messages"));
        QCOMPARE(sent.query, "q=" + encoded + "&page=2");
        // mid(2) cuts off "q=". Splitting at "&" before decoding matters, because a decoded
        // ampersand inside the data would look like a separator.
        QCOMPARE(QUrl::fromPercentEncoding(sent.query.split('&').first().mid(2)), data);
    }

    // Servers merge empty segments and resolve dot segments whatever their encoding, so such
    // data never goes out: the request fails at once.
    void emptyAndDotDataIsNeverSent_data() {
        QTest::addColumn<QString>("data");
        QTest::newRow("empty") << QString();
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
    }
    void emptyAndDotDataIsNeverSent() {
        QFETCH(QString, data);
        const ApiPath path{"echo/buyer", data, "messages"};
        QVERIFY(!path.isSendable());
        const Outcome outcome = run(m_fx->client->get(path));
        QCOMPARE(outcome.error->message(), std::optional<QString>("Unknown"));
        // Also relies on signIn() leaving no recorded request behind.
        QVERIFY(m_fx->backend.requests().isEmpty());
        // Only one or two dots have a meaning in a path; three dots are an ordinary name, so the
        // check must not refuse everything made of dots.
        QVERIFY((ApiPath{"echo/buyer", QStringLiteral("..."), "messages"}.isSendable()));
    }

    void numbersAndRouteTextMakeSegments() {
        const qint64 buyerId = 90311;
        QCOMPARE(ApiPath("auth/refresh-token").encoded(), QByteArray("auth/refresh-token"));
        QCOMPARE((ApiPath{"chat/buyer", buyerId, "messages"}.encoded()),
                 QByteArray("chat/buyer/90311/messages"));
        // A number given as its own argument and the same digits inside route text make equal
        // paths, so equality does not depend on how the segments were supplied.
        QCOMPARE((ApiPath{"chat", 7, "buyer"}), (ApiPath{"chat/7/buyer"}));
    }

    void queryKeepsOrderBareKeysAndTheNullChoice() {
        const std::optional<QString> none;
        // With bareKey a null is written as the key alone, "q", without an equals sign. An empty
        // QString passed to add() is a value and gives "a=", so the two stay distinguishable.
        ApiQuery kept(ApiQuery::Nulls::bareKey);
        kept.add(QStringLiteral("z"), 1)
            .addNullable(QStringLiteral("q"), none)
            .addBare(QStringLiteral("order_id"))
            .add(QStringLiteral("a"), QString())
            .addNullable(QStringLiteral("s"), QStringLiteral("x"));
        QCOMPARE(kept.encoded(), QByteArray("z=1&q&order_id&a=&s=x"));

        ApiQuery dropped(ApiQuery::Nulls::drop);
        // The null choice touches addNullable() only: the key given to addBare() still goes out.
        dropped.add(QStringLiteral("z"), 1)
            .addNullable(QStringLiteral("q"), none)
            .addBare(QStringLiteral("order_id"));
        QCOMPARE(dropped.encoded(), QByteArray("z=1&order_id"));

        // A query whose only entry was dropped counts as empty, and the request then carries no
        // query at all.
        ApiQuery onlyNulls(ApiQuery::Nulls::drop);
        onlyNulls.addNullable(QStringLiteral("q"), none);
        QVERIFY(onlyNulls.isEmpty());
        QCOMPARE(run(m_fx->client->get("echo/list", onlyNulls)).status(), 200);
        QCOMPARE(m_fx->backend.requests().last().query, QByteArray());
        QCOMPARE(m_fx->backend.requests().last().encodedPath, QStringLiteral("echo/list"));
    }

    void queryFromAJsonObject() {
        // QJsonObject keeps its keys sorted, so the expected strings run from ids to ratio
        // whatever the order written here. The array goes out as compact JSON, "[1,2]",
        // percent-encoded as one value.
        const QJsonObject object{{QStringLiteral("q"), QJsonValue::Null},
                                 {QStringLiteral("page"), 2},
                                 {QStringLiteral("ratio"), 0.5},
                                 {QStringLiteral("open"), true},
                                 {QStringLiteral("ids"), QJsonArray{1, 2}},
                                 {QStringLiteral("name"), QStringLiteral("a&b")}};
        QCOMPARE(ApiQuery::fromJson(object, ApiQuery::Nulls::bareKey).encoded(),
                 QByteArray("ids=%5B1%2C2%5D&name=a%26b&open=true&page=2&q&ratio=0.5"));
        QCOMPARE(ApiQuery::fromJson(object, ApiQuery::Nulls::drop).encoded(),
                 QByteArray("ids=%5B1%2C2%5D&name=a%26b&open=true&page=2&ratio=0.5"));
        // A record's own key order first; a named key the object lacks is skipped, a key the
        // order does not name still goes out, after the named ones.
        const QStringList order{QStringLiteral("q"), QStringLiteral("page"),
                                QStringLiteral("missing"), QStringLiteral("name")};
        // The named keys give q, page and name, with "missing" passed over; the remaining ids,
        // open and ratio follow in the object's sorted order.
        QCOMPARE(ApiQuery::fromJson(object, order, ApiQuery::Nulls::bareKey).encoded(),
                 QByteArray("q&page=2&name=a%26b&ids=%5B1%2C2%5D&open=true&ratio=0.5"));
    }
};

// The .moc include has to follow the class, since Q_OBJECT is used in a .cpp file and the
// generated code needs the full class definition.
PELNARI_TEST(ApiPathQueryTest)
#include "test_api_path_query.moc"
