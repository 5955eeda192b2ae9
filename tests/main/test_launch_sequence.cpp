/*
 * Runs LaunchSequence inside the test process with small made-up steps and checks three traces:
 * the order of names gathered in a list, the text added to the log, and the state of the launch
 * gate. The logger, the error hooks and the gate are shared by the whole process, so several tests
 * note the log's length or write a marker first and look only at what follows. Tasks start running
 * when they are called, which lets a test stop halfway at a WaitingRoom and look around. The real
 * step lists are checked by name only and are not run.
 */
#include "core/exceptions/download_error.h"
#include "core/utils/detached_task.h"
#include "core/utils/error_logger.h"
#include "core/utils/launch_gate.h"
#include "core/utils/waiting_room.h"
#include "main/error_hooks.h"
#include "main/init_config.h"
#include "main/launch_sequence.h"
#include "support/test_registry.h"

#include "support/wait_for.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

namespace {

// The error hooks keep the logger for the rest of the process, so it outlives every test.
ErrorLogger& sharedLogger() {
    // Statics are destroyed in reverse order, so the logger goes before the folder that holds its
    // file. Having static storage, the folder needs no capture in the lambda.
    static QTemporaryDir home;
    static ErrorLogger logger([] { return home.path(); });
    return logger;
}

// Reads the file afresh on each call, and gives an empty text if it cannot be opened. The size of
// the result counts QString characters, not bytes, so it can be passed to mid() later as the point
// where new text begins.
QString logText() {
    QFile file(sharedLogger().logFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The step keeps the name as a pointer and the list as a reference: pass a string literal, and a
// list that outlives the sequence. The name is appended before the throw, so a failing step still
// shows in the list as having been started.
LaunchStep step(const char* name, QStringList& ran, bool fails = false) {
    return {QString::fromLatin1(name), [name, &ran, fails]() -> QCoro::Task<> {
                ran.append(QString::fromLatin1(name));
                if (fails)
                    throw std::runtime_error("box store cannot be opened");
                co_return;
            }};
}

// Both categories let debug messages and above through by default, so a debug line missing from
// the log is the message handler's choice and not the category's filter. The "pelnari." and "qt."
// prefixes are what sets our own messages apart from the framework's.
Q_LOGGING_CATEGORY(lcRoadProbe, "pelnari.road", QtDebugMsg)
Q_LOGGING_CATEGORY(lcFrameworkProbe, "qt.probe", QtDebugMsg)

} // namespace

// In each test the lists and flags are declared before the sequence, because its steps and root
// function refer to them.
class LaunchSequenceTest : public QObject {
    Q_OBJECT
private slots:
    void stepsRunInOrderThenTheRootIsAttached() {
        QStringList ran;
        bool attached = false;
        LaunchSequence sequence(sharedLogger(), {step("a", ran), step("b", ran), step("c", ran)},
                                [&]() -> QCoro::Task<> {
                                    attached = true;
                                    co_return;
                                });
        awaitTask(sequence.main());
        QCOMPARE(ran, (QStringList{"a", "b", "c"}));
        QVERIFY(attached);
        const QString log = logText();
        // The log is searched from its beginning, which holds this test's lines as it is the first
        // slot to run.
        const qsizetype starting = log.indexOf(QStringLiteral("[INFO] App starting...\n"));
        const qsizetype hooks =
            log.indexOf(QStringLiteral("[INFO] Error handling setup completed\n"));
        const qsizetype launched =
            log.indexOf(QStringLiteral("[INFO] App launched successfully\n"));
        // A match at 0 is impossible, since the logger puts text before the level; a missing line
        // gives -1. One comparison rejects both.
        QVERIFY(starting > 0);
        QVERIFY(hooks > starting);
        // Carries the position forward, so the chain is hooks < a < b < c < launched. A missing
        // line gives -1 and breaks the chain just as a wrong order does.
        qsizetype previous = hooks;
        for (const char* name : {"a", "b", "c"}) {
            const qsizetype done = log.indexOf(
                QStringLiteral("[INFO] Start-up step done: %1\n").arg(QLatin1String(name)), hooks);
            QVERIFY2(done > previous, name);
            previous = done;
        }
        QVERIFY(launched > previous);
    }

    // The app start (the crash-report client) runs after the steps and wraps the root.
    void theAppStartWrapsTheRoot() {
        QStringList ran;
        LaunchSequence sequence(sharedLogger(), {step("a", ran)}, [&]() -> QCoro::Task<> {
            ran.append(QStringLiteral("root"));
            co_return;
        });
        // The root runs only through the function handed in here. Its name between the two client
        // entries shows that the client gets control back after the root is attached.
        sequence.setAppStart([&](std::function<QCoro::Task<>()> attachRoot) -> QCoro::Task<> {
            ran.append(QStringLiteral("client started"));
            co_await attachRoot();
            ran.append(QStringLiteral("client done"));
        });
        awaitTask(sequence.main());
        QCOMPARE(ran, (QStringList{"a", "client started", "root", "client done"}));
    }

    // After-launch steps start once the root is attached, and the launch does not wait for
    // them.
    void afterLaunchStepsStartAfterTheRootAndAreNotAwaited() {
        QStringList ran;
        // Holds the background step at its wait. If the launch awaited that step, main() below
        // could not end before the release.
        WaitingRoom release;
        LaunchStep background{QStringLiteral("session"), [&]() -> QCoro::Task<> {
                                  ran.append(QStringLiteral("session started"));
                                  co_await release.wait();
                                  ran.append(QStringLiteral("session done"));
                              }};
        LaunchSequence sequence(sharedLogger(), {step("a", ran)},
                                [&]() -> QCoro::Task<> {
                                    ran.append(QStringLiteral("root"));
                                    co_return;
                                },
                                {background});
        awaitTask(sequence.main());
        QCOMPARE(ran, (QStringList{"a", "root", "session started"}));
        // No event loop turn lies between this call and the check, so finish() must resume the
        // waiting step before it returns.
        release.finish(true);
        QCOMPARE(ran.last(), QStringLiteral("session done"));
    }

    void aFailingStepEndsTheLaunch() {
        QStringList ran;
        bool attached = false;
        LaunchSequence sequence(sharedLogger(),
                                {step("a", ran), step("b", ran, true), step("c", ran)},
                                [&]() -> QCoro::Task<> {
                                    attached = true;
                                    co_return;
                                });
        int failures = 0;
        sequence.setOnFailure([&] { ++failures; });
        // Earlier tests have written "App launched successfully" to the same log; without this
        // mark the last check would find their line.
        const qsizetype before = logText().size();
        // The failure goes two ways: to the callback, once, and as the original exception to
        // whoever awaits main().
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, awaitTask(sequence.main()));
        QCOMPARE(failures, 1);
        QCOMPARE(ran, (QStringList{"a", "b"}));
        // A step counts as completed when its task ends without throwing. So b is in the list of
        // started steps but not here, and c is in neither.
        QCOMPARE(sequence.completedSteps(), QStringList{"a"});
        QVERIFY(!attached);
        const QString written = logText().mid(before);
        QVERIFY(written.contains(QStringLiteral(
            "] [CRITICAL] Failed to launch app | Error: box store cannot be opened\n")));
        QVERIFY(!written.contains(QStringLiteral("App launched successfully")));
    }

    // A splash step that fails ends the launch too: the gate stays shut, the app is told.
    void aFailingSplashStepEndsTheLaunch() {
        QStringList ran;
        LaunchSequence sequence(sharedLogger(), {step("a", ran)}, [&]() -> QCoro::Task<> {
            ran.append(QStringLiteral("root"));
            co_return;
        });
        // Must be set before main() is called, as the splash steps begin during that call.
        sequence.setSplashSteps({step("box store", ran, true), step("c", ran)});
        int failures = 0;
        sequence.setOnFailure([&] { ++failures; });
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, awaitTask(sequence.main()));
        QCOMPARE(failures, 1);
        // The splash starts before the root, so "box store" fails first, but its exception stays
        // in the task until that is awaited after the root. That is why "root" still appears,
        // while "c" is not started.
        QCOMPARE(ran, (QStringList{"a", "box store", "root"}));
        QVERIFY(!LaunchGate::instance().isOpen());
        // The gate is one object for the process. Left shut by this failure, it would hold up
        // later code that waits for it.
        LaunchGate::instance().open();
    }

    void anUncaughtCoroutineErrorIsLoggedAndHandled() {
        QStringList ran;
        // With no steps and an empty root function main() still runs to its end, which is enough
        // to set the hooks.
        LaunchSequence sequence(sharedLogger(), {}, {});
        awaitTask(sequence.main()); // installs the hooks
        const qsizetype before = logText().size();
        runDetached([]() -> QCoro::Task<> {
            throw std::runtime_error("lost reply");
            // Not reached, but it makes the lambda a coroutine, so the exception is stored in the
            // task given to runDetached() instead of leaving the call directly.
            co_return;
        }());
        QVERIFY(logText().mid(before).contains(
            QStringLiteral("[CRITICAL] Platform Error (possible crash) | Error: lost reply\n")));
    }

    // An uncaught failure of an ordinary kind is logged as an error with its reason, not as a
    // possible crash.
    void anUncaughtOrdinaryFailureIsNoCrash() {
        LaunchSequence sequence(sharedLogger(), {}, {});
        awaitTask(sequence.main()); // installs the hooks
        const qsizetype before = logText().size();
        runDetached([]() -> QCoro::Task<> {
            // The exception's type decides the log entry: a std::runtime_error in the test above
            // gives CRITICAL with "possible crash", a DownloadError gives ERROR with its reason.
            throw DownloadError(QStringLiteral("cannot create the Downloads folder /x"));
            co_return;
        }());
        const QString written = logText().mid(before);
        QVERIFY2(written.contains(QStringLiteral(
                     "[ERROR] Unhandled failure | Error: cannot create the Downloads folder /x\n")),
                 qPrintable(written));
        QVERIFY(!written.contains(QStringLiteral("possible crash")));
    }

    // The splash steps start before the root (their waits go on while it is made) and are
    // awaited after it, with the gate closed until they are done; the after-launch steps
    // start after them.
    void splashStepsWrapTheRootWithTheGateClosed() {
        QStringList ran;
        WaitingRoom release;
        LaunchStep slow{QStringLiteral("secret store"), [&]() -> QCoro::Task<> {
                            ran.append(QStringLiteral("secret store started"));
                            co_await release.wait();
                            ran.append(QStringLiteral("secret store done"));
                        }};
        bool closedAtRoot = false;
        LaunchSequence sequence(sharedLogger(), {step("a", ran)},
                                [&]() -> QCoro::Task<> {
                                    ran.append(QStringLiteral("root"));
                                    closedAtRoot = !LaunchGate::instance().isOpen();
                                    co_return;
                                },
                                {step("session", ran)});
        sequence.setSplashSteps({slow, step("b", ran)});
        bool opened = false;
        QObject context;
        // Shut by hand before the callback is registered, because on an open gate the callback
        // would have nothing to wait for.
        LaunchGate::instance().close();
        LaunchGate::instance().callWhenOpen(&context, [&] { opened = true; });
        // The task is kept and not awaited yet. main() has already run up to the wait in the slow
        // step, so the halfway state can be checked here: the root is made and the gate is still
        // shut.
        QCoro::Task<> main = sequence.main();
        QCOMPARE(ran, (QStringList{"a", "secret store started", "root"}));
        QVERIFY(closedAtRoot);
        QVERIFY(!opened);
        QVERIFY(logText().contains(QStringLiteral("[INFO] App launched successfully\n")));
        // Has to come before the await below, which would otherwise wait for a release that
        // nothing gives.
        release.finish(true);
        awaitTask(std::move(main));
        QCOMPARE(ran, (QStringList{"a", "secret store started", "root", "secret store done", "b",
                                   "session"}));
        QVERIFY(opened);
        QVERIFY(LaunchGate::instance().isOpen());
        // Holds the first steps and the splash steps in order. The root and the after-launch step
        // "session" are not counted.
        QCOMPARE(sequence.completedSteps(), (QStringList{"a", "secret store", "b"}));
    }

    void stepsAreNamedInOrder() {
        // Reads the names without running a step, so no store or setting is touched. The launch
        // log carries the same names, and the host start test looks for them there: a renamed or
        // moved step needs both places changed.
        const auto names = [](const QList<LaunchStep>& steps) {
            QStringList all;
            for (const LaunchStep& s : steps)
                all.append(s.name);
            return all;
        };
        QCOMPARE(names(initConfigSteps()),
                 (QStringList{"update checker reset", "service locator", "package information",
                              "http settings started", "environment", "theme and window"}));
        QCOMPARE(names(splashSteps()),
                 (QStringList{"secure store reset after reinstall", "url scheme registration",
                              "box store", "account cache", "crash report user",
                              "stored environment choice", "http settings", "notifications",
                              "secret store fetch", "video playback"}));
    }

    // Once the hooks are set, our own categories tell the day's log the main road's steps
    // and failures; debug lines and the framework's warnings stay on the console.
    void ownCategoriesReachTheLog_data() {
        // The kind is the branch taken in the test below. An empty expected text means that
        // nothing may be logged at all.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        // Our own messages carry the last part of the category, "road", and a warning is raised to
        // ERROR. The framework has to send a critical message to get an ERROR entry.
        QTest::newRow("own info") << 0 << "[INFO] road: signed in as user 7";
        QTest::newRow("own warning") << 1 << "[ERROR] road | Error: sign-in refused";
        QTest::newRow("own critical") << 2 << "[CRITICAL] road | Error: store lost";
        QTest::newRow("own debug") << 3 << QString();
        QTest::newRow("framework warning") << 4 << QString();
        QTest::newRow("framework critical")
            << 5 << "[ERROR] Framework Error: binding loop | Error: binding loop";
    }
    void ownCategoriesReachTheLog() {
        QFETCH(int, kind);
        QFETCH(QString, expected);
        // Sets the hooks directly, so these rows also work when run alone, with no launch before
        // them.
        sharedLogger().initialize();
        setupErrorHandling(sharedLogger());
        const QString marker = QStringLiteral("probe %1").arg(kind);
        sharedLogger().logInfo(marker);
        switch (kind) {
        case 0:
            // The debug stream puts a space between the two parts, which gives "signed in as user
            // 7".
            qCInfo(lcRoadProbe) << "signed in as user" << 7;
            break;
        case 1:
            qCWarning(lcRoadProbe) << "sign-in refused";
            break;
        case 2:
            qCCritical(lcRoadProbe) << "store lost";
            break;
        case 3:
            qCDebug(lcRoadProbe) << "row 12 drawn";
            break;
        case 4:
            qCWarning(lcFrameworkProbe) << "a font is missing";
            break;
        case 5:
            qCCritical(lcFrameworkProbe).noquote() << "binding loop";
            break;
        }
        const QString log = logText();
        // Takes what follows the marker's line. For kind 3 the marker "probe 3" has 7 characters
        // and the newline is one more, so the text starts 8 after the match. With nothing logged
        // since, it is empty.
        const QString after = log.mid(log.lastIndexOf(marker) + marker.size() + 1);
        if (expected.isEmpty())
            QCOMPARE(after, QString());
        else
            QVERIFY2(after.contains(expected), qPrintable(after));
    }
};

PELNARI_TEST(LaunchSequenceTest)
#include "test_launch_sequence.moc"
