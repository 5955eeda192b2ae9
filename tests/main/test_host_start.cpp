/*
 * Starts the built program as a separate process and judges it from outside: by the log and
 * desktop entry it leaves in a throwaway home folder, by its process state and by its exit code.
 * The first case must see the last start-up step in the log before it checks anything else, since
 * the desktop entry and the earlier log lines are written on the way there. The second blocks a
 * folder the start needs and expects the process to end by itself.
 */
#include "host/host_process_env.h"
#include "support/test_paths.h"
#include "support/test_registry.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The built program, started as a user would start it, with an empty home folder.
class HostStartTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartWritesTheLaunchLog() {
        // Declared before the process, so when a failed check returns early, the QProcess
        // destructor kills the program before this folder is removed.
        QTemporaryDir home;
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        // A runtime folder of its own: another instance of the program elsewhere would take
        // this start over.
        QTemporaryDir runtime;
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        // Under the XDG convention these win over HOME. Inherited from the session, they could
        // lead the program to the real user's folders and away from the paths checked below.
        env.remove(QStringLiteral("XDG_DOCUMENTS_DIR"));
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        // Lets the windows be made on a machine without a display server.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        app.setProcessEnvironment(env);
        app.start(testPaths::binaries() + QStringLiteral("/pelnari_chat"), {});
        QVERIFY(app.waitForStarted());

        const QString logPath =
            home.path() + QStringLiteral("/Documents/PelnariChat/.logs/.app_log_") +
            QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".txt");
        // Gives an empty text while the file does not exist yet, so the polling below goes on
        // instead of failing.
        auto readLog = [&] {
            QFile file(logPath);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        // The last step behind the splash.
        QTRY_VERIFY_WITH_TIMEOUT(
            readLog().contains(QStringLiteral("Start-up step done: video playback")), 30000);
        // A program that wrote the last step and then quit would also satisfy the wait above.
        QCOMPARE(app.state(), QProcess::Running);
        // Links of the app's scheme reach this program.
        QFile entry(
            home.path() +
            QStringLiteral("/.local/share/applications/pelnari-chat-pnchat-handler.desktop"));
        // Opened without polling: the url scheme registration is logged before video playback,
        // which has been seen by now.
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QVERIFY(entry.readAll().contains("\nMimeType=x-scheme-handler/pnchat;\n"));

        const QString log = readLog();
        // The final newline keeps a step from matching a longer name: "http settings\n" does not
        // match "http settings started\n". The system information has none, as its JSON goes on.
        const QStringList expectedInOrder{
            QStringLiteral("] [INFO] ErrorLogger initialized successfully\n"),
            QStringLiteral("] [SYSTEM] System Information: {\"Platform\":"),
            QStringLiteral("] [INFO] App starting...\n"),
            QStringLiteral("] [INFO] Error handling setup completed\n"),
            QStringLiteral("] [INFO] Start-up step done: update checker reset\n"),
            QStringLiteral("] [INFO] Start-up step done: service locator\n"),
            QStringLiteral("] [INFO] Start-up step done: package information\n"),
            QStringLiteral("] [INFO] Start-up step done: http settings started\n"),
            QStringLiteral("] [INFO] Start-up step done: environment\n"),
            QStringLiteral("] [INFO] Start-up step done: theme and window\n"),
            QStringLiteral("] [INFO] App launched successfully\n"),
            QStringLiteral("] [INFO] Start-up step done: secure store reset after reinstall\n"),
            QStringLiteral("] [INFO] Start-up step done: url scheme registration\n"),
            QStringLiteral("] [INFO] Start-up step done: box store\n"),
            QStringLiteral("] [INFO] Start-up step done: account cache\n"),
            QStringLiteral("] [INFO] Start-up step done: crash report user\n"),
            QStringLiteral("] [INFO] Start-up step done: stored environment choice\n"),
            QStringLiteral("] [INFO] Start-up step done: http settings\n"),
            QStringLiteral("] [INFO] Start-up step done: notifications\n"),
            QStringLiteral("] [INFO] Start-up step done: secret store fetch\n"),
            QStringLiteral("] [INFO] Start-up step done: video playback\n")};
        // Each search starts where the last match began, so the parts must come in this order,
        // while other log lines may stand between them.
        qsizetype at = 0;
        for (const QString& part : expectedInOrder) {
            const qsizetype found = log.indexOf(part, at);
            QVERIFY2(found >= 0, qPrintable(part));
            at = found;
        }

        app.terminate();
        // terminate() is only a request. After 5 seconds the program is killed and waited for, so
        // it is gone before its folders are.
        if (!app.waitForFinished(5000)) {
            app.kill();
            app.waitForFinished();
        }
    }

    // A start-up step that fails (here the box store, whose folder is a file) ends the
    // program with the start failure code instead of leaving it running without a way on.
    void aFailedLaunchEndsTheProgram() {
        const PrivateUser user;
        // Opening a file for writing does not create its parent folder.
        QVERIFY(QDir(user.home()).mkpath(QStringLiteral("Documents")));
        QFile blocker(user.home() + QStringLiteral("/Documents/PelnariChat"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QProcess app;
        user.startProgram(app, {});
        QVERIFY(app.waitForStarted());
        // The outcome is kept and checked after stopProgram(), because a failing QVERIFY returns
        // at once and would skip the stop.
        const bool ended = waitForEnd(app, processLimitMs);
        stopProgram(app);
        QVERIFY(ended);
        // The exit code has a meaning only after a normal exit, so a crash is ruled out first.
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 1);
    }
};

PELNARI_TEST(HostStartTest)
#include "test_host_start.moc"
