#include "cubits/message_realtime/message_realtime_cubit.h"
#include "support/stream_fixture.h"
#include "support/test_registry.h"

#include <QTest>

// Starting the frame again asks the realtime holder to connect and to check again: neither may
// double up.
class RealtimeStartUpTest : public QObject {
    Q_OBJECT
private slots:
    // Two start-ups: one stream request and one open stream; two periodic checks: one timer,
    // so one check per interval.
    void secondStartUpOpensNothingNew() {
        StreamFixture fx;
        int checks = 0;
        MessageRealtimeCubit realtime(
            std::move(fx.manager),
            [&checks] {
                ++checks;
                return true;
            },
            fx.clock);
        for (int startUp = 0; startUp < 2; ++startUp) {
            realtime.connect();
            realtime.periodicCheckConnection();
        }
        QVERIFY(fx.reaches(SseConnectionState::connected));
        QVERIFY(fx.streamsOpen(1));
        realtime.connect();
        QCOMPARE(fx.streamRequests(), 1);

        fx.clock.advance(MessageRealtimeCubit::checkInterval);
        QCOMPARE(checks, 1);
        fx.clock.advance(MessageRealtimeCubit::checkInterval);
        QCOMPARE(checks, 2);
    }
};

PELNARI_TEST(RealtimeStartUpTest)
#include "test_realtime_start_up.moc"
