#include "core/utils/log_format.h"
#include "core/utils/sanitizer_build.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {

QString crashTraceDayLog(const QString& documents) {
    QFile file(documents + QStringLiteral("/PelnariChat/.logs/") +
               log_format::fileName(QDate::currentDate()));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// A native crash leaves its line in the day's log, and the process still ends by its signal.
class CrashTraceTest : public QObject {
    Q_OBJECT
private slots:
    void crashIsLoggedBeforeTheProcessEnds_data() {
        QTest::addColumn<QString>("crash");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("named");
        QTest::newRow("abort") << "abort" << SIGABRT << "SIGABRT (abort)";
        // Under AddressSanitizer the sanitizer reports a bad access after our line is logged,
        // and the suite's sanitizer settings then end the process by abort.
        QTest::newRow("segfault") << "segfault" << (addressSanitizerBuild ? SIGABRT : SIGSEGV)
                                  << "SIGSEGV (invalid memory access)";
    }
    void crashIsLoggedBeforeTheProcessEnds() {
        QFETCH(QString, crash);
        QFETCH(int, number);
        QFETCH(QString, named);
        QTemporaryDir documents;
        QProcess child;
        child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/crash_child"),
                    {documents.path(), crash});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // A crashed child's exit code is the signal that ended it.
        QCOMPARE(child.exitCode(), number);

        const QStringList lines = crashTraceDayLog(documents.path()).split(QLatin1Char('\n'));
        QVERIFY2(lines.size() >= 2, "the day's log has no lines");
        // The last line: the crash is the last thing the process wrote.
        const QString last = lines.at(lines.size() - 2);
        static const QRegularExpression crashLine(
            QStringLiteral(R"(^\[(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3})\] \[CRITICAL\] )"
                           R"(Crash \| Error: (.+)$)"));
        const QRegularExpressionMatch match = crashLine.match(last);
        QVERIFY2(match.hasMatch(), qPrintable(last));
        QCOMPARE(match.captured(2), named);
        // Stamped in local time, as every other line.
        const QDateTime stamped =
            QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        QVERIFY(qAbs(stamped.secsTo(QDateTime::currentDateTime())) < 60);
    }

    // The shared test main runs several test classes; a crash in a later one ends the program
    // like a crash in the first, instead of repeating until the test times out.
    void crashInALaterTestClassEndsTheTestProgram() {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/crashing_suite"));
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QByteArray output = child.readAllStandardOutput() + child.readAllStandardError();
        // Under the sanitizers the report that follows ends the program by abort, reported too.
        QCOMPARE(output.count("Received signal 11"), 1);
    }
};

PELNARI_TEST(CrashTraceTest)
#include "test_crash_trace.moc"
