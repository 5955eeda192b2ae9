#include "support/test_registry.h"

#include <QProcess>
#include <QTest>

// The process locator releases its singletons when the application is about to quit, while
// the application object still exists.
class LocatorExitTest : public QObject {
    Q_OBJECT
private slots:
    void exitWithAQObjectSingletonDoesNotCrash() {
        QProcess probe;
        probe.start(QStringLiteral(PELNARI_LOCATOR_EXIT_PROBE), {});
        QVERIFY(probe.waitForFinished(30000));
        const QByteArray errors = probe.readAllStandardError();
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QVERIFY2(probe.exitCode() == 0, errors.constData());
        QCOMPARE(probe.readAllStandardOutput(), QByteArray("released before the application\n"));
    }
};

PELNARI_TEST(LocatorExitTest)
#include "test_locator_exit.moc"
