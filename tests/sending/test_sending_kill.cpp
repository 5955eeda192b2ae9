#include "feature/data/local/hive_service.h"
#include "support/test_registry.h"

#include "sending_child_run.h"

namespace sending_kill {

using namespace reply_items;

// A reply sent by a process that is killed while the backend holds its request is found in
// the failed-message box by the next process, whose thread shows it with its outcome unknown:
// the server may hold it, so "Kirim Ulang" looks for it before it posts. A picture's record
// knows the address its upload gave, so its server copy is found when the thread opens.
class SendingKillTest : public QObject {
    Q_OBJECT
private slots:
    void killedSendComesBackUnknown_data() {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("storedBeforeTheKill");
        QTest::newRow("text held, stored after the restart") << false << false;
        QTest::newRow("picture stored, its answer held") << true << true;
        QTest::newRow("picture held, stored after the restart") << true << false;
    }
    void killedSendComesBackUnknown() {
        QFETCH(bool, picture);
        QFETCH(bool, storedBeforeTheKill);
        ThreadFixture fx;
        FakeBackend& backend = fx.app.http.backend;
        QVERIFY(fx.load(ThreadFixture::buyer));
        backend.injectFault("POST", itemReplyRoute,
                            storedBeforeTheKill ? FakeFault::handledThenDroppedOnRelease()
                                                : FakeFault::hanging());
        const Kind kind = picture ? Kind::picture : Kind::text;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const MessageCubit::Reply reply = itemReply(kind, 1, folder);
        QProcess child;
        QVERIFY2(sending_child_run::start(
                     child, sending_child_run::arguments(backend, folder.path(), reply)),
                 qPrintable(child.errorString()));
        QVERIFY(QTest::qWaitFor([&] { return backend.heldRequestCount() == 1; }, 120000));
        child.kill(); // SIGKILL
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(storedCount(backend, kind, 1), storedBeforeTheKill ? 1 : 0);

        // The next process: the box the killed one left, and its thread opened.
        HiveService left(folder.path() + QStringLiteral("/boxes"));
        awaitTask(left.init());
        const QList<MessageEntity> records = awaitTask(left.getFailedMessages());
        QCOMPARE(records.size(), 1);
        for (const MessageEntity& record : records)
            fx.keep(record);
        fx.openHolders();
        QVERIFY(fx.load(ThreadFixture::buyer));
        QList<MessageEntity> shown = shownItems(fx, kind, 1);
        QCOMPARE(shown.size(), 1);
        if (storedBeforeTheKill) {
            // Delivered after all: its server copy stands in its place.
            QCOMPARE(shown.first().isSendMessage, MessageEntity::sent);
            QVERIFY(fx.box().isEmpty());
            return;
        }
        QCOMPARE(shown.first().isSendMessage, MessageEntity::failed);
        QCOMPARE(shown.first().logMessage, QStringLiteral("outcome_unknown"));

        // The held request reaches the service only now; then "Kirim Ulang".
        backend.clearFaults();
        backend.passOnHeldRequests();
        QCOMPARE(storedCount(backend, kind, 1), 1);
        QVERIFY(resendAndWait(fx, shown.first()));
        QCOMPARE(int(backend.requestsTo(itemReplyRoute).size()), 1);
        QCOMPARE(storedCount(backend, kind, 1), 1);
        shown = shownItems(fx, kind, 1);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().isSendMessage, MessageEntity::sent);
        QVERIFY(fx.box().isEmpty());
    }
};

PELNARI_TEST(SendingKillTest)

} // namespace sending_kill

#include "test_sending_kill.moc"
