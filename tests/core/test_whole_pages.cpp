/*
 * Runs whole_pages::read against a made-up paged list and checks where it stops asking. Each table
 * row sets up a PageSource, the read pulls pages from it through a lambda, and the test compares
 * both the rows returned and the number of pages asked for. The count is checked too, since one
 * page too many could still give the right list.
 */
#include "core/utils/whole_pages.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QTest>

namespace {

constexpr qint64 pageSize = 3;

// A numbered list of `total` rows (0, 1, ...); one that ignores the page number sends page 1
// for every page.
struct PageSource {
    int total = 0;
    bool ignoresPage = false;
    int asked = 0;

    QCoro::Task<QList<int>> page(qint64 number) {
        ++asked;
        // Page numbers start at 1, so page 3 starts at row 6. A page past the end comes back
        // empty.
        const qint64 first = ignoresPage ? 0 : (number - 1) * pageSize;
        QList<int> rows;
        for (qint64 row = first; row < first + pageSize && row < total; ++row)
            rows.append(int(row));
        co_return rows;
    }
};

QList<int> firstRows(int count) {
    QList<int> rows;
    for (int row = 0; row < count; ++row)
        rows.append(row);
    return rows;
}

} // namespace

class WholePagesTest : public QObject {
    Q_OBJECT

private slots:
    // Where the reading ends, and that a list longer than the pages read fails.
    void stopRule_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("ignoresPage");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("rows"); // -1: the read fails
        // With 100 pages of 3 rows the cap is 300. A total of 299 leaves page 100 one row short,
        // which ends the list; a total of 300 fills it, so nothing shows that the list ended and
        // the read fails.
        const int cap = int(whole_pages::maxPages * pageSize);
        QTest::newRow("empty list") << 0 << false << 1 << 0;
        QTest::newRow("empty page after full ones") << 6 << false << 3 << 6;
        QTest::newRow("short page") << 7 << false << 3 << 7;
        QTest::newRow("repeated page") << 7 << true << 2 << 3;
        QTest::newRow("short last page within the cap") << cap - 1 << false << 100 << cap - 1;
        QTest::newRow("full pages up to the cap") << cap << false << 100 << -1;
        QTest::newRow("longer than the cap") << cap + 1 << false << 100 << -1;
    }

    void stopRule() {
        QFETCH(int, total);
        QFETCH(bool, ignoresPage);
        QFETCH(int, asked);
        QFETCH(int, rows);
        PageSource source{total, ignoresPage};
        // Only one branch below calls this, so source.asked counts a single read.
        auto read = [&source] {
            return whole_pages::read<int>(pageSize,
                                          [&source](qint64 page) { return source.page(page); });
        };
        if (rows < 0)
            QVERIFY_THROWS_EXCEPTION(whole_pages::TooManyPages, awaitTask(read()));
        else
            QCOMPARE(awaitTask(read()), firstRows(rows));
        QCOMPARE(source.asked, asked);
    }
};

PELNARI_TEST(WholePagesTest)
#include "test_whole_pages.moc"
