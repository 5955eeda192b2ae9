#include "core/utils/log_format.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/buyers/buyers_list_rules.h"
#include "home_tree.h"
#include "home_world.h"
#include "streaming/event_streams.h"
#include "support/test_registry.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Ids of nobody and links with keys, from the network and the command line.
class OutsideIdsAndLinksTest : public QObject {
    Q_OBJECT
private slots:
    // A link's query values never reach the log, also when the link does not parse.
    void linkKeysAreRedacted_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("expected");
        QTest::newRow("decoded space") << "pnchat://app/active?key=ab cd&email=a@b.c"
                                       << "pnchat://app/active?key=***&email=***";
        QTest::newRow("bad percent sign") << "pnchat://app/active?key=50%zz"
                                          << "pnchat://app/active?key=***";
        QTest::newRow("value without a name") << "pnchat://app/active?s3cret#top"
                                              << "pnchat://app/active?***#top";
        QTest::newRow("encoded") << "pnchat://app/active?key=a%20b"
                                 << "pnchat://app/active?key=***";
    }
    void linkKeysAreRedacted() {
        QFETCH(QString, argument);
        QFETCH(QString, expected);
        QCOMPARE(log_format::redactLinks({argument}), QStringList{expected});
    }

    // Rows of buyer 0 or -1 in a page never become inbox rows.
    void pageRowsOfNobodyAreDropped() {
        QList<ConversationEntity> page;
        for (const qint64 id : {0, -1, 7}) {
            ConversationEntity row;
            row.buyerId = id;
            page.append(row);
        }
        RowList<ConversationEntity> rows;
        buyers_rules::mergePage(rows, page);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).buyerId, qint64(7));
    }

    // Events about buyer 0 or -1 make no inbox row; the next real event still arrives. And
    // the frame never asks for the AI setting of buyer -1.
    void eventsOfNobodyMakeNoRow() {
        HomeWorld world;
        HomeTree tree = HomeTree::load(1280);
        auto* buyers = tree.find<BuyersCubit>(u"buyersHolder"_s);
        QTRY_VERIFY_WITH_TIMEOUT(buyers && buyers->rows().count() > 0, 10000);
        QTRY_COMPARE(world.backend.eventStreams().openCount(), 1);
        const QJsonObject real =
            world.pushBuyerMessage(HomeWorld::seededBuyer, u"Kak, masih ada?"_s);
        QJsonObject payload = real.value(u"data"_s).toObject().value(u"event"_s).toObject();
        QVERIFY(!payload.isEmpty());
        for (const int nobody : {0, -1}) {
            payload.insert(u"buyer_id"_s, nobody);
            world.backend.eventStreams().pushRaw(EventStreams::messageEvent(payload));
        }
        world.pushBuyerMessage(90003, u"Halo kak"_s);
        QTRY_COMPARE(buyers->rows().at(0).buyerId, qint64(90003));
        for (const ConversationEntity& row : buyers->state().buyers)
            QVERIFY(row.buyerId > 0);
        for (const RecordedRequest& request : world.backend.requests())
            QVERIFY2(!request.path.contains(u"/-1/"_s), qPrintable(request.path));
    }
};

PELNARI_TEST(OutsideIdsAndLinksTest)
#include "test_outside_ids_and_links.moc"
