/*
 * Drives ReportingCrashReporter through its start, with and without a DSN, and checks what becomes
 * of uncaught errors. Each case installs a counting handler, starts the reporter and then raises
 * an error through reportUncaughtError. With a DSN the same error must also reach the local HTTP
 * fixture as a report. The handler is process-wide, so the order of installing, starting and
 * clearing it matters.
 */
#include "core/exceptions/server_exception.h"
#include "core/services/crash/reporting_crash_reporter.h"
#include "core/services/http/network_access.h"
#include "core/utils/detached_task.h"
#include "support/http_fixture.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

// The reporter the app starts: the runner always runs; reports leave only with a DSN, for
// uncaught errors as well as handled ones, and the logging handler still sees every error.
class ReportingCrashReporterTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function. The handlers capture local counters by
    // reference, so one left in place would write to a variable that no longer exists.
    void cleanup() { setUncaughtErrorHandler({}); }

    // The kind number picks the exception to build, because an exception_ptr is awkward to hold in
    // a data table.
    void errorTypesAreClassNames_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("type");
        QTest::newRow("standard") << 0 << u"std::logic_error"_s;
        QTest::newRow("ours") << 1 << u"ServerException"_s;
        QTest::newRow("not an exception") << 2 << u"int"_s;
    }
    void errorTypesAreClassNames() {
        QFETCH(int, kind);
        QFETCH(QString, type);
        std::exception_ptr error;
        if (kind == 0)
            error = std::make_exception_ptr(std::logic_error("bad"));
        else if (kind == 1)
            error = std::make_exception_ptr(ServerException(u"gone"_s, 500));
        else
            error = std::make_exception_ptr(7);
        QCOMPARE(crashReportErrorType(error), type);
    }

    void withoutDsnOnlyRunsTheApp() {
        ReportingCrashReporter reporter(sharedNetworkAccessManager());
        int logged = 0;
        // Installed before start, so a count of 1 later shows that start did not put this handler
        // out of action.
        setUncaughtErrorHandler([&](std::exception_ptr) { ++logged; });
        bool ran = false;
        awaitTask(reporter.start(CrashReportOptions{}, [&]() -> QCoro::Task<> {
            ran = true;
            co_return;
        }));
        QVERIFY(ran);
        QVERIFY(!reporter.isSending());
        reportUncaughtError(std::make_exception_ptr(std::runtime_error("boom")));
        QCOMPARE(logged, 1);
    }

    void uncaughtErrorsAreReportedAndStillLogged() {
        HttpFixture fx;
        ReportingCrashReporter reporter(sharedNetworkAccessManager());
        int logged = 0;
        setUncaughtErrorHandler([&](std::exception_ptr) { ++logged; });
        CrashReportOptions options;
        options.dsn = u"http://k@127.0.0.1:%1/9"_s.arg(fx.backend.baseUrl().port());
        options.release = u"2.0.0"_s;
        // No app is passed here; start must still switch sending on.
        awaitTask(reporter.start(options, nullptr));
        awaitTask(reporter.setUser(CrashReportUser{u"3"_s, u"a@example.test"_s, u"A"_s}));
        QVERIFY(reporter.isSending());

        reportUncaughtError(std::make_exception_ptr(std::runtime_error("boom")));
        // Exactly 1: the reporter passes the error on once, neither swallowing it nor repeating
        // it.
        QCOMPARE(logged, 1);
        QVERIFY(QTest::qWaitFor([&] { return !fx.backend.requestsTo(u"api/9/store/"_s).isEmpty(); },
                                10000));
        const QJsonObject body =
            QJsonDocument::fromJson(fx.backend.requestsTo(u"api/9/store/"_s).first().body).object();
        QCOMPARE(body[u"exception"_s][u"values"_s][0][u"type"_s].toString(),
                 u"std::runtime_error"_s);
        // The user was set after start, so this shows that a later setUser still reaches the
        // reports.
        QCOMPARE(body[u"user"_s][u"id"_s].toString(), u"3"_s);
    }
};

PELNARI_TEST(ReportingCrashReporterTest)
#include "test_reporting_crash_reporter.moc"
