#include "support/test_paths.h"
#include "support/test_registry.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The built program, started as a user would start it, with an empty home folder.
class HostStartTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartWritesTheLaunchLog() {
        QTemporaryDir home;
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        // A runtime folder of its own: another instance of the program elsewhere would take
        // this start over.
        QTemporaryDir runtime;
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.remove(QStringLiteral("XDG_DOCUMENTS_DIR"));
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        app.setProcessEnvironment(env);
        app.start(testPaths::binaries() + QStringLiteral("/pelnari_chat"), {});
        QVERIFY(app.waitForStarted());

        const QString logPath =
            home.path() + QStringLiteral("/Documents/PelnariChat/.logs/.app_log_") +
            QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".txt");
        auto readLog = [&] {
            QFile file(logPath);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(readLog().contains(QStringLiteral("App launched successfully")),
                                 30000);
        QCOMPARE(app.state(), QProcess::Running);

        const QString log = readLog();
        const QStringList expectedInOrder{
            QStringLiteral("] [INFO] ErrorLogger initialized successfully\n"),
            QStringLiteral("] [SYSTEM] System Information: {\"Platform\":"),
            QStringLiteral("] [INFO] App starting...\n"),
            QStringLiteral("] [INFO] Error handling setup completed\n"),
            QStringLiteral("] [INFO] App launched successfully\n")};
        qsizetype at = 0;
        for (const QString& part : expectedInOrder) {
            const qsizetype found = log.indexOf(part, at);
            QVERIFY2(found >= 0, qPrintable(part));
            at = found;
        }

        app.terminate();
        if (!app.waitForFinished(5000)) {
            app.kill();
            app.waitForFinished();
        }
    }
};

PELNARI_TEST(HostStartTest)
#include "test_host_start.moc"
