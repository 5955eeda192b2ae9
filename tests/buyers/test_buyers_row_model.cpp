#include "buyers_fixture.h"
#include "support/test_registry.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

ConversationEntity buyerEvent(qint64 buyerId) {
    ConversationEntity row;
    row.buyerId = buyerId;
    row.storeId = 1;
    row.lastMessage = QStringLiteral("halo");
    row.isOpposite = true;
    return row;
}

} // namespace

// The list model the screens bind to: every change of the rows reaches it as moves, inserts,
// removals and changes, never as a reset, and stays consistent under the model tester.
class BuyersRowModelTest : public QObject {
    Q_OBJECT
private slots:
    void realtimeMovesRowsInPlace() {
        BuyersFixture fx;
        QAbstractItemModelTester tester(fx.cubit->rowModel(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        awaitTask(fx.cubit->getConversationList(std::nullopt, true));
        QCOMPARE(fx.cubit->rows().items(), fx.state().buyers);
        const qint64 third = fx.state().buyers.at(2).buyerId;

        QSignalSpy resets(fx.cubit->rowModel(), &QAbstractItemModel::modelReset);
        QSignalSpy moves(fx.cubit->rowModel(), &QAbstractItemModel::rowsMoved);
        QSignalSpy inserts(fx.cubit->rowModel(), &QAbstractItemModel::rowsInserted);
        QSignalSpy changes(fx.cubit->rowModel(), &QAbstractItemModel::dataChanged);
        fx.cubit->queueRealtimeUpdate(buyerEvent(third));
        fx.cubit->queueRealtimeUpdate(buyerEvent(424242));
        fx.clock.advance(1000ms);
        QCOMPARE(fx.cubit->rows().items(), fx.state().buyers);
        QCOMPARE(fx.cubit->rows().at(0).buyerId, qint64(424242));
        QCOMPARE(fx.cubit->rows().at(1).buyerId, third);
        QCOMPARE(resets.size(), 0);
        QCOMPARE(moves.size(), 1);
        QCOMPARE(inserts.size(), 1);
        QVERIFY(!changes.isEmpty());

        // Selection is a role of its own; loads, marks and removals go through too.
        fx.cubit->selectBuyer(fx.cubit->rows().at(1), BuyerOngoingEnum::selected);
        fx.cubit->readChats({});
        fx.cubit->removeBuyer(third);
        awaitTask(fx.cubit->getConversationList());
        QCOMPARE(fx.cubit->rows().items(), fx.state().buyers);
        QCOMPARE(resets.size(), 0);
        awaitTask(fx.cubit->getConversationList(std::nullopt, false, true));
        QCOMPARE(fx.cubit->rows().items(), fx.state().buyers);
    }
};

PELNARI_TEST(BuyersRowModelTest)
#include "test_buyers_row_model.moc"
