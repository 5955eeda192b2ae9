#include "feature/domain/replies/reply_ledger.h"
#include "support/test_registry.h"

#include <QTest>

// The replies being sent right now, by buyer and creation time.
class InFlightRepliesTest : public QObject {
    Q_OBJECT
private slots:
    // Two replies created in the same millisecond: the first to finish leaves the other in
    // flight.
    void sameMillisecondTwice() {
        ReplyLedger ledger;
        const QString at = QStringLiteral("2026-12-15T09:00:00.123");
        {
            const ReplyLedger::Sending first(ledger, 90002, at, std::nullopt);
            { const ReplyLedger::Sending second(ledger, 90002, at, std::nullopt); }
            QVERIFY(ledger.isInFlight(90002, at));
        }
        QVERIFY(!ledger.isInFlight(90002, at));
    }
};

PELNARI_TEST(InFlightRepliesTest)
#include "test_in_flight_replies.moc"
