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
        QTest::newRow("multi-line") << "CRITICAL"
                                    << "a\nb"
                                    << "[2026-01-02 03:04:05.006] [CRITICAL] a\nb\n";
    }
    void entryLines() {
        QFETCH(QString, level);
        QFETCH(QString, message);
        QFETCH(QString, expected);
        const QDateTime at(QDate(2026, 1, 2), QTime(3, 4, 5, 6));
        QCOMPARE(log_format::entry(at, QLatin1StringView(level.toLatin1()), message), expected);
    }
};

PELNARI_TEST(LogFormatTest)
#include "test_log_format.moc"
