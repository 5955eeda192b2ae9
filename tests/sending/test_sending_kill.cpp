#include "cubits/messages/failed_message_merge.h"
#include "feature/data/local/hive_service.h"
#include "support/http_fixture.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// A reply sent by a process that is killed while the backend holds its request is found in
// the failed-message box by the next process.
class SendingKillTest : public QObject {
    Q_OBJECT
private slots:
    void killedSendLeavesTheReplyInTheBox() {
        HttpFixture http;
        http.signIn();
        http.backend.injectFault("POST", QStringLiteral("chat/session/{buyerId}/reply"),
                                 FakeFault::hanging());
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString text = QStringLiteral("jangan hilang");
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/sending_child"),
                    {folder.path(), http.backend.baseUrl().toString(), *http.tokens.token,
                     QStringLiteral("90002"), QStringLiteral("502"), text});
        QVERIFY2(child.waitForStarted(60000), qPrintable(child.errorString()));
        QVERIFY(QTest::qWaitFor([&] { return http.backend.heldRequestCount() == 1; }, 120000));
        child.kill(); // SIGKILL
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        HiveService fresh(folder.path() + QStringLiteral("/boxes"));
        awaitTask(fresh.init());
        const QList<MessageEntity> stored = awaitTask(fresh.getFailedMessages());
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.at(0).content, text);
        QCOMPARE(stored.at(0).buyerId, 90002);
        // The next thread shows it failed, ready to send again: the backend never got it.
        const FailedMessageMerge merge = FailedMessageMerge::of(90002, stored, {});
        QCOMPARE(merge.shown.size(), 1);
        QCOMPARE(merge.shown.at(0).isSendMessage, MessageEntity::failed);
    }
};

PELNARI_TEST(SendingKillTest)
#include "test_sending_kill.moc"
