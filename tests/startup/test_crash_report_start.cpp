/*
 * Checks the order in which the crash-report client and the app's root task start, and which user
 * data reaches the reporter. Each case hands a fresh RecordingCrashReporter to the code under
 * test, lets awaitTask run the returned coroutine, and then compares what the reporter recorded.
 */
#include "feature/domain/account/account_helper.h"
#include "main/crash_report_start.h"
#include "support/recording_crash_reporter.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QTest>
#include <stdexcept>

namespace {

CrashReportOptions sampleOptions() {
    CrashReportOptions options;
    options.dsn = QStringLiteral("https://key@reports.example/7");
    options.environment = QStringLiteral("production");
    options.release = QStringLiteral("1.0.0");
    return options;
}

} // namespace

// The app runs inside the crash-report client: started first, then the root; the cached user
// goes on the scope once the user cache is read (behind the splash).
class CrashReportStartTest : public QObject {
    Q_OBJECT
private slots:
    void theRootRunsInsideTheStartedClient() {
        RecordingCrashReporter reporter;
        awaitTask(startCrashReportsAndRun(reporter, sampleOptions(), [&]() -> QCoro::Task<> {
            // The root writes to the reporter's own event list, so a single list shows the order
            // of client and root.
            reporter.events.append(QStringLiteral("root"));
            co_return;
        }));
        QCOMPARE(reporter.events, (QStringList{"start", "root", "runner done"}));
        QCOMPARE(reporter.options->dsn, sampleOptions().dsn);
        QCOMPARE(reporter.options->release, QStringLiteral("1.0.0"));
    }

    void theCachedUserGoesOnTheScope() {
        RecordingCrashReporter reporter;
        AccountHelper account;
        awaitTask(scopeCrashReportsToUser(reporter, account));
        // No user has been set yet, so this first call must record nothing; the counts of one
        // further down rely on that.
        QVERIFY(reporter.users.isEmpty());

        UserEntity user;
        user.userId = 4021;
        user.email = QStringLiteral("dewi@toko-contoh.test");
        user.name = QStringLiteral("Dewi");
        account.setUser(user);
        awaitTask(scopeCrashReportsToUser(reporter, account));
        QCOMPARE(reporter.events, QStringList{"user"});
        QCOMPARE(reporter.users.size(), 1);
        // The numeric id 4021 has to arrive as text.
        QCOMPARE(reporter.users.first().id, QStringLiteral("4021"));
        QCOMPARE(reporter.users.first().email, user.email);
        QCOMPARE(reporter.users.first().name, user.name);
    }

    void aRootThatFailsFailsTheStart() {
        RecordingCrashReporter reporter;
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error,
            awaitTask(startCrashReportsAndRun(reporter, sampleOptions(), []() -> QCoro::Task<> {
                throw std::runtime_error("no root");
                // Never reached, but it makes the lambda a coroutine: without it the throw would
                // leave at the call itself instead of through the awaited task.
                co_return;
            })));
        // The error passes through before "runner done" can be recorded.
        QCOMPARE(reporter.events, QStringList{"start"});
    }
};

PELNARI_TEST(CrashReportStartTest)
#include "test_crash_report_start.moc"
