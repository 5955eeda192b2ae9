/*
 * Runs the logger against a temporary folder and checks the result by reading the log file back
 * from disk. Each test passes a function that returns the base folder, calls initialize, performs
 * some operations and then compares entries whose time stamps have been removed. The start itself
 * writes two entries, so an operation's own entry is looked up after those or taken as the last
 * one. Clean-up by age and a folder that cannot be used are covered as well.
 */
#include "core/utils/error_logger.h"
#include "support/test_registry.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that cannot be opened gives an empty string, which entriesOf turns into an empty list.
QString readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The entries of a log with their time stamps removed: "[LEVEL] message".
QStringList entriesOf(const QString& text) {
    // With the multi-line option the anchor matches after each line feed, not just at the start of
    // the text. A stack trace line such as "#1 b" carries no stamp, so it stays part of the entry
    // above it.
    static const QRegularExpression stamp(
        QStringLiteral(R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] )"),
        QRegularExpression::MultilineOption);
    QString stripped = text;
    // Each stamp becomes one control character that the logged texts do not contain, so it can
    // serve as the separator. Splitting at line feeds would cut a multi-line stack trace apart.
    stripped.replace(stamp, QStringLiteral("\x1f"));
    // The text begins with a stamp, so the split yields an empty first part, which is skipped. Two
    // stamped lines "[INFO] one" and "[INFO] two" give exactly two entries.
    QStringList entries = stripped.split(QLatin1Char('\x1f'), Qt::SkipEmptyParts);
    for (QString& entry : entries)
        entry.chop(1); // the closing line feed
    return entries;
}

// Creates a small file and sets its modification time. A failing QVERIFY in here marks the test as
// failed but returns from this helper alone, so the calling test runs on.
void touch(const QString& path, const QDateTime& modified) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old");
    // The buffered bytes must be written before the time is set; if they went out on closing, that
    // write would set the modification time to now again.
    file.flush();
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

} // namespace

class ErrorLoggerTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartCreatesFolderAndFile() {
        QTemporaryDir home;
        ErrorLogger logger([&] { return home.path(); });
        logger.initialize();
        QVERIFY(logger.isReady());
        const QString expected = home.path() + QStringLiteral("/PelnariChat/.logs/.app_log_") +
                                 QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) +
                                 QStringLiteral(".txt");
        QCOMPARE(logger.logFilePath(), expected);
        const QStringList entries = entriesOf(readAll(expected));
        // The two entries come from initialize: the success message and the system information.
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0], QStringLiteral("[INFO] ErrorLogger initialized successfully"));
        // The values in between depend on the machine, so the test checks the start, one key and
        // the closing brace rather than the whole entry.
        QVERIFY(
            entries[1].startsWith(QStringLiteral("[SYSTEM] System Information: {\"Platform\":")));
        QVERIFY(entries[1].contains(QStringLiteral("\"Executable Arguments\":[")));
        QVERIFY(entries[1].endsWith(QLatin1Char('}')));
    }

    void secondStartAppendsToTheSameFile() {
        QTemporaryDir home;
        ErrorLogger first([&] { return home.path(); });
        first.initialize();
        first.logInfo(QStringLiteral("one"));
        ErrorLogger second([&] { return home.path(); });
        second.initialize();
        second.logInfo(QStringLiteral("two"));
        const QStringList entries = entriesOf(readAll(second.logFilePath()));
        // Each logger adds two start entries and one message, so 2 * (2 + 1) = 6. The messages
        // stand at 2 and 5, and both loggers are still alive, so their lines must already be in
        // the file.
        QCOMPARE(entries.size(), 6);
        QCOMPARE(entries[2], QStringLiteral("[INFO] one"));
        QCOMPARE(entries[5], QStringLiteral("[INFO] two"));
    }

    // The operation number selects the case in the switch of operationLines(), so a new row needs
    // a case with the same number.
    void operationLines_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("expected");
        QTest::newRow("info") << 0 << "[INFO] App starting...";
        QTest::newRow("error without stack")
            << 1 << "[ERROR] Failed to clean old logs | Error: denied";
        QTest::newRow("error with stack")
            << 2 << "[ERROR] Failed to clean old logs | Error: denied | StackTrace: #0 main";
        QTest::newRow("critical bare") << 3 << "[CRITICAL] Failed to launch app";
        QTest::newRow("critical with error and stack")
            << 4 << "[CRITICAL] Failed to launch app | Error: boom | StackTrace: #0 main";
        // The error text appears both in the message and in the Error part. The call passes
        // nullopt as the stack, and the StackTrace part is then left out.
        QTest::newRow("framework error writes the error twice")
            << 5 << "[ERROR] Framework Error: bad binding | Error: bad binding";
        QTest::newRow("platform error")
            << 6 << "[CRITICAL] Platform Error (possible crash) | Error: lost";
        // The line feed inside the stack is written as it is, so this one entry covers two lines
        // of the file.
        QTest::newRow("multi-line stack")
            << 7 << "[CRITICAL] Isolate error | Error: e | StackTrace: #0 a\n#1 b";
    }
    void operationLines() {
        QFETCH(int, operation);
        QFETCH(QString, expected);
        QTemporaryDir home;
        ErrorLogger logger([&] { return home.path(); });
        logger.initialize();
        const QString denied = QStringLiteral("denied");
        const QString clean = QStringLiteral("Failed to clean old logs");
        const QString launch = QStringLiteral("Failed to launch app");
        switch (operation) {
        case 0:
            logger.logInfo(QStringLiteral("App starting..."));
            break;
        case 1:
            logger.logError(clean, denied);
            break;
        case 2:
            logger.logError(clean, denied, QStringLiteral("#0 main"));
            break;
        case 3:
            logger.logCritical(launch);
            break;
        case 4:
            logger.logCritical(launch, QStringLiteral("boom"), QStringLiteral("#0 main"));
            break;
        case 5:
            logger.logFrameworkError(QStringLiteral("bad binding"), std::nullopt);
            break;
        case 6:
            logger.logPlatformError(QStringLiteral("lost"), std::nullopt);
            break;
        case 7:
            logger.logCritical(QStringLiteral("Isolate error"), QStringLiteral("e"),
                               QStringLiteral("#0 a\n#1 b"));
            break;
        }
        // The last entry is compared because the two from the start come before it.
        QCOMPARE(entriesOf(readAll(logger.logFilePath())).last(), expected);
    }

    void cleanOldLogsDeletesOnlyOldLogFiles() {
        QTemporaryDir home;
        ErrorLogger logger([&] { return home.path(); });
        logger.initialize();
        const QString folder = home.path() + QStringLiteral("/PelnariChat/.logs/");
        const QDateTime now = QDateTime::currentDateTime();
        // The age comes from the modification time, not from the date in the name.
        touch(folder + QStringLiteral(".app_log_2099-01-01.txt"), now.addDays(-8));
        // An old date in the name with an age of 6 days: the file stays, while the one aged 8 days
        // goes, so the limit lies between the two.
        touch(folder + QStringLiteral(".app_log_2000-01-01.txt"), now.addDays(-6));
        // Much older than the limit, but it lacks the name of a log file and so has to stay.
        touch(folder + QStringLiteral("notes.txt"), now.addDays(-30));
        QVERIFY(QDir(folder).mkdir(QStringLiteral(".app_log_folder")));

        logger.cleanOldLogs();

        QVERIFY(!QFile::exists(folder + QStringLiteral(".app_log_2099-01-01.txt")));
        QVERIFY(QFile::exists(folder + QStringLiteral(".app_log_2000-01-01.txt")));
        QVERIFY(QFile::exists(folder + QStringLiteral("notes.txt")));
        QVERIFY(QFileInfo(folder + QStringLiteral(".app_log_folder")).isDir());
        // The logger's own file was written moments ago and must survive its own clean-up.
        QVERIFY(QFile::exists(logger.logFilePath()));
        // The deletion is logged with the full path. One file is removed, so its entry is the last
        // in the log.
        QCOMPARE(entriesOf(readAll(logger.logFilePath())).last(),
                 QStringLiteral("[INFO] Deleted old log file: ") + folder +
                     QStringLiteral(".app_log_2099-01-01.txt"));
    }

    void unusableFolderNeverThrowsAndWritesNothing() {
        QTemporaryDir home;
        // A file where the documents folder should be: nothing can be created below it.
        touch(home.path() + QStringLiteral("/blocked"), QDateTime::currentDateTime());
        ErrorLogger logger([&] { return home.path() + QStringLiteral("/blocked"); });
        logger.initialize();
        QVERIFY(!logger.isReady());
        // After a failed start these calls must return quietly; an exception from one of them
        // would fail the test.
        logger.logInfo(QStringLiteral("ignored"));
        logger.logCritical(QStringLiteral("ignored"), QStringLiteral("e"));
        logger.cleanOldLogs();
        QVERIFY(logger.logFilePath().isEmpty());

        // A second way to fail: the function returns a null string instead of a path, and the
        // logger again stays not ready.
        ErrorLogger noDocuments([] { return QString(); });
        noDocuments.initialize();
        QVERIFY(!noDocuments.isReady());
    }
};

PELNARI_TEST(ErrorLoggerTest)
#include "test_error_logger.moc"
