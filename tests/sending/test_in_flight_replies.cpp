#include "cubits/message/in_flight_replies.h"
#include "support/test_registry.h"

#include <QTest>

// The replies being sent right now, by buyer and creation time.
class InFlightRepliesTest : public QObject {
    Q_OBJECT
private slots:
    // Two replies created in the same millisecond: the first to finish leaves the other in
    // flight.
    void sameMillisecondTwice() {
        const QString at = QStringLiteral("2026-12-15T09:00:00.123");
        in_flight_replies::add(90002, at);
        in_flight_replies::add(90002, at);
        in_flight_replies::remove(90002, at);
        QVERIFY(in_flight_replies::contains(90002, at));
        in_flight_replies::remove(90002, at);
        QVERIFY(!in_flight_replies::contains(90002, at));
        in_flight_replies::remove(90002, at);
        QVERIFY(!in_flight_replies::contains(90002, at));
    }
};

PELNARI_TEST(InFlightRepliesTest)
#include "test_in_flight_replies.moc"
