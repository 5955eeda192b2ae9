/*
 * Fixes the exact text of what the log helpers produce: log entries, the log file's name, the
 * system details as JSON, and command-line arguments with the values in links masked. The tests
 * pass in set dates and values, so the results can be compared as whole strings. A change to a
 * separator, to padding or to the order of members therefore shows as a failure.
 */
#include "core/utils/log_format.h"
#include "support/test_registry.h"

#include <QTest>

class LogFormatTest : public QObject {
    Q_OBJECT
private slots:
    void entryLines_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        QTest::newRow("info") << "INFO"
                              << "App starting..."
                              << "[2026-01-02 03:04:05.006] [INFO] App starting...\n";
        // A line break inside the message is kept: the stamp stands on the first line only, and
        // one line break closes the entry.
        QTest::newRow("multi-line") << "CRITICAL"
                                    << "a\nb"
                                    << "[2026-01-02 03:04:05.006] [CRITICAL] a\nb\n";
    }
    void entryLines() {
        QFETCH(QString, level);
        QFETCH(QString, message);
        QFETCH(QString, expected);
        const QDateTime at(QDate(2026, 1, 2), QTime(3, 4, 5, 6));
        // The view only points at the bytes from toLatin1(). That temporary lives until the end of
        // this statement, long enough for the call but not for keeping the view.
        QCOMPARE(log_format::entry(at, QLatin1StringView(level.toLatin1()), message), expected);
    }

    void fileNameUsesTheStartDay() {
        QCOMPARE(log_format::fileName(QDate(2026, 3, 9)),
                 QStringLiteral(".app_log_2026-03-09.txt"));
    }

    void systemInfoKeepsItsMemberOrder() {
        log_format::SystemInfo info;
        info.platform = QStringLiteral("linux");
        // The quotes in the value check that the JSON escapes them.
        info.platformVersion = QStringLiteral("Debian \"12\"");
        info.runtimeVersion = QStringLiteral("Qt 6.4.2");
        info.processors = 8;
        info.executable = QStringLiteral("/opt/pelnari_chat");
        info.arguments = {QStringLiteral("--a")};
        info.environmentNames = {QStringLiteral("HOME"), QStringLiteral("PATH")};
        // Compared as text on purpose, since a parsed QJsonObject sorts its keys and would not
        // show the order.
        QCOMPARE(log_format::systemInfoJson(info),
                 QStringLiteral(
                     "{\"Platform\":\"linux\",\"Platform Version\":\"Debian \\\"12\\\"\","
                     "\"Runtime Version\":\"Qt 6.4.2\",\"Number of Processors\":8,"
                     "\"Executable\":\"/opt/pelnari_chat\",\"Executable Arguments\":[\"--a\"],"
                     "\"Environment Variables\":[\"HOME\",\"PATH\"]}"));
    }

    void linksInArgumentsAreRedacted_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("expected");
        // The parameter names stay readable and the value of each one is masked, not just the
        // key's.
        QTest::newRow("reset key") << "pnchat://reset-password?key=s3cret&email=a@b.c"
                                   << "pnchat://reset-password?key=***&email=***";
        QTest::newRow("no query") << "pnchat://store"
                                  << "pnchat://store";
        QTest::newRow("plain flag") << "--verbose"
                                    << "--verbose";
        // A drive letter with its colon looks like the scheme of a link, yet the path has to come
        // out unchanged.
        QTest::newRow("windows path") << "C:\\Apps\\chat.exe"
                                      << "C:\\Apps\\chat.exe";
    }
    void linksInArgumentsAreRedacted() {
        QFETCH(QString, argument);
        QFETCH(QString, expected);
        QCOMPARE(log_format::redactLinks({argument}), QStringList{expected});
    }
};

PELNARI_TEST(LogFormatTest)
#include "test_log_format.moc"
