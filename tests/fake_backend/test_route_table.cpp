/*
 * Checks route matching alone, with no server or client. Each data row builds a new RouteTable
 * with the same six routes, splits a path into segments, and asks for the match of one method.
 * Each handler answers with the name of its own route, so calling the matched handler tells which
 * route won. The parameters are then compared as one sorted text.
 */
#include "routing/route_table.h"
#include "support/test_registry.h"

#include <QTest>

// Which route a path reaches, and with which parameters.
class RouteTableTest : public QObject {
    Q_OBJECT
private slots:
    // An empty route means that nothing may match. params lists the captured values as key=value,
    // sorted and joined by commas.
    void matchesByMethodAndPattern_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("params");
        QTest::newRow("literal beats parameter") << QByteArray("DELETE") << "autoreply/remove"
                                                 << "autoreply/remove"
                                                 << "";
        QTest::newRow("parameter") << QByteArray("DELETE") << "autoreply/12"
                                   << "autoreply/{id}"
                                   << "id=12";
        // Same path shape as the row above. The route name starts with PUT, as the DELETE route
        // has the same pattern and could not be told apart otherwise.
        QTest::newRow("method picks the route") << QByteArray("PUT") << "autoreply/12"
                                                << "PUT autoreply/{id}"
                                                << "id=12";
        // The path must be split before it is decoded. As written it has four segments, which fit
        // the pattern; decoded first, INV/2024/1 would make it six and nothing would match.
        QTest::newRow("escaped slash stays one segment")
            << QByteArray("GET") << "order/501/90001/INV%2F2024%2F1"
            << "order/{store}/{buyer}/{order}"
            << "buyer=90001,order=INV/2024/1,store=501";
        // The trailing slash leaves an empty last segment, which must be kept and captured as an
        // empty id rather than dropped.
        QTest::newRow("empty segment is an empty parameter") << QByteArray("PUT") << "chat/views/"
                                                             << "PUT chat/views/{id}"
                                                             << "id=";
        // A {name...} parameter takes all remaining segments, joined again by slashes.
        QTest::newRow("rest of the path") << QByteArray("GET") << "files/a/b.png"
                                          << "files/{name...}"
                                          << "name=a/b.png";
        // The rest may also be no segments at all: the route then matches with an empty name.
        QTest::newRow("nothing below a rest route's own path") << QByteArray("GET") << "files"
                                                               << "files/{name...}"
                                                               << "name=";
        QTest::newRow("unknown method") << QByteArray("PATCH") << "autoreply/12"
                                        << ""
                                        << "";
        // An ordinary parameter takes exactly one segment, so the extra x leaves no match.
        QTest::newRow("too long") << QByteArray("DELETE") << "autoreply/12/x"
                                  << ""
                                  << "";
    }
    void matchesByMethodAndPattern() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QString, route);
        QFETCH(QString, params);
        RouteTable table;
        // The inner lambda holds its own copy of the name, because the handler is called long
        // after named has returned.
        const auto named = [](QString name) {
            return [name](const RouteRequest&) { return RouteReply{200, {}, name.toUtf8()}; };
        };
        // Added before the literal autoreply/remove, so the literal route does not win by being
        // registered first.
        table.add("DELETE", QStringLiteral("autoreply/{id}"), named("autoreply/{id}"));
        table.add("DELETE", QStringLiteral("autoreply/remove"), named("autoreply/remove"));
        table.add("PUT", QStringLiteral("autoreply/{id}"), named("PUT autoreply/{id}"));
        table.add("GET", QStringLiteral("order/{store}/{buyer}/{order}"),
                  named("order/{store}/{buyer}/{order}"));
        table.add("PUT", QStringLiteral("chat/views/{id}"), named("PUT chat/views/{id}"));
        table.add("GET", QStringLiteral("files/{name...}"), named("files/{name...}"));

        const auto match = table.match(method, RoutePattern::segmentsOf(path));
        // The result must be empty exactly when the row names no route; the early return below
        // then avoids reading an empty optional.
        QCOMPARE(match.has_value(), !route.isEmpty());
        if (!match)
            return;
        QCOMPARE(QString::fromUtf8(match->route->handler(RouteRequest{}).body), route);
        QStringList found;
        for (auto it = match->params.cbegin(); it != match->params.cend(); ++it)
            found.append(it.key() + QLatin1Char('=') + it.value());
        // Sorting makes the text independent of the order in which the parameters are kept, so the
        // order row reads buyer, order, store.
        found.sort();
        QCOMPARE(found.join(QLatin1Char(',')), params);
    }
};

PELNARI_TEST(RouteTableTest)
#include "test_route_table.moc"
