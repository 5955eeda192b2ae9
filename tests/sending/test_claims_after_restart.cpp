#include "support/test_registry.h"

#include "sending_child_run.h"

namespace claims_after_restart {

using namespace reply_items;

// A reply answered by a gateway page with nothing stored (its outcome unknown), then the same
// reply again, delivered, and the program closed: the next run over the same box and backend
// does not take the second reply's server row for the first's copy. The first is still shown
// failed and still in the box, so "Kirim Ulang" can send it.
class ClaimsAfterRestartTest : public QObject {
    Q_OBJECT
private slots:
    void theSecondSendsRowStaysItsOwn_data() {
        QTest::addColumn<Kind>("kind");
        for (const auto& [kind, kindName] : kinds)
            QTest::newRow(kindName) << kind;
    }
    void theSecondSendsRowStaysItsOwn() {
        QFETCH(Kind, kind);
        QTemporaryDir installation;
        QVERIFY(installation.isValid());
        ThreadFixture fx(installation.path());
        FakeBackend& backend = fx.app.http.backend;
        backend.injectFault("POST", itemReplyRoute,
                            faultOf(Answer::pageNothingStored).limitedTo(1));
        QTemporaryDir files;
        const MessageCubit::Reply reply = itemReply(kind, 1, files);
        QProcess run;
        QVERIFY2(sending_child_run::start(
                     run, sending_child_run::arguments(backend, installation.path(), reply,
                                                       {QStringLiteral("--twice")})),
                 qPrintable(run.errorString()));
        // The backend answers in this process: its event loop runs while the other one sends.
        QVERIFY(QTest::qWaitFor([&] { return run.state() == QProcess::NotRunning; }, 120000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
        QCOMPARE(int(backend.requestsTo(itemReplyRoute).size()), 2);
        QCOMPARE(storedCount(backend, kind, 1), 1);

        // The next run, over the box the first one left.
        fx.openHolders();
        QVERIFY(fx.load(ThreadFixture::buyer));
        const QList<MessageEntity> shown = shownItems(fx, kind, 1);
        QCOMPARE(shown.size(), 2);
        int failed = 0;
        for (const MessageEntity& row : shown)
            failed += row.isSendMessage == MessageEntity::failed &&
                      row.logMessage == QStringLiteral("outcome_unknown");
        QCOMPARE(failed, 1);
        QCOMPARE(fx.box().size(), 1);
    }
};

PELNARI_TEST(ClaimsAfterRestartTest)

} // namespace claims_after_restart

#include "test_claims_after_restart.moc"
