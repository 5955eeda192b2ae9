#include "paged_list_world.h"
#include "support/test_registry.h"

#include <QSet>
#include <QTest>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

bool settle(const PagedList& list) {
    return QTest::qWaitFor([&] { return list.settled(); }, 20000);
}

// Asks for pages until the list says it is complete.
bool pageToTheEnd(const PagedList& list) {
    for (int asked = 0; asked < 20 && list.hasMore(); ++asked) {
        list.loadMore();
        if (!settle(list))
            return false;
    }
    return !list.hasMore();
}

bool removeAndSettle(const PagedList& list, qint64 id) {
    list.remove(id);
    return QTest::qWaitFor([&] { return !list.shownIds().contains(id) && list.settled(); }, 20000);
}

// The ids shown must be the server's, each once.
void verifyComplete(const PagedList& list) {
    const QList<qint64> shown = list.shownIds();
    QCOMPARE(QSet<qint64>(shown.begin(), shown.end()).size(), shown.size());
    QList<qint64> sortedShown = shown;
    QList<qint64> server = list.serverIds();
    std::sort(sortedShown.begin(), sortedShown.end());
    std::sort(server.begin(), server.end());
    QCOMPARE(sortedShown, server);
}

void addKinds() {
    QTest::addColumn<QString>("kind");
    for (const QString& kind :
         {u"groups"_s, u"agents"_s, u"categories"_s, u"templates"_s, u"auto replies"_s})
        QTest::newRow(qPrintable(kind)) << kind;
}

} // namespace

// Every numbered list keeps the rows shown and the rows still to come complete and unique,
// whatever is deleted and whenever pages are asked for.
class PagedListsTest : public QObject {
    Q_OBJECT

private slots:
    // Rows deleted from the first page (or the last of it) before the next pages load.
    void deletesThenPagesToTheEnd_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("deletedRows");
        for (const QString& kind :
             {u"groups"_s, u"agents"_s, u"categories"_s, u"templates"_s, u"auto replies"_s}) {
            QTest::newRow(qPrintable(kind + u": the third row"_s)) << kind << QList<int>{2};
            QTest::newRow(qPrintable(kind + u": two rows"_s)) << kind << QList<int>{2, 4};
            QTest::newRow(qPrintable(kind + u": the page's last row"_s)) << kind << QList<int>{-1};
        }
    }
    void deletesThenPagesToTheEnd() {
        QFETCH(QString, kind);
        QFETCH(QList<int>, deletedRows);
        AgentWorld world;
        PagedList list = pagedList(world, kind);
        list.load();
        QTRY_VERIFY_WITH_TIMEOUT(!list.shownIds().isEmpty() && list.settled(), 20000);
        const QList<qint64> firstPage = list.shownIds();
        for (const int row : deletedRows)
            QVERIFY(removeAndSettle(list, firstPage.at(row < 0 ? firstPage.size() + row : row)));
        QVERIFY(pageToTheEnd(list));
        verifyComplete(list);
    }

    // A delete that lands while the next page is on its way.
    void deleteWhileANextPageTravels_data() { addKinds(); }
    void deleteWhileANextPageTravels() {
        QFETCH(QString, kind);
        AgentWorld world;
        PagedList list = pagedList(world, kind);
        list.load();
        QTRY_VERIFY_WITH_TIMEOUT(!list.shownIds().isEmpty() && list.settled(), 20000);
        world.backend().injectFault("GET", list.pattern, FakeFault::hanging().limitedTo(1));
        list.loadMore();
        QTRY_COMPARE_WITH_TIMEOUT(world.backend().heldRequestCount(), 1, 20000);
        const qint64 deleted = list.shownIds().at(2);
        list.remove(deleted);
        QTRY_VERIFY_WITH_TIMEOUT(!list.shownIds().contains(deleted), 20000);
        world.backend().releaseHeldRequests();
        QVERIFY(settle(list));
        QVERIFY(pageToTheEnd(list));
        verifyComplete(list);
    }

    // Reaching the end again while a page is on its way asks for nothing more.
    void oneNextPageAtATime_data() { addKinds(); }
    void oneNextPageAtATime() {
        QFETCH(QString, kind);
        AgentWorld world;
        PagedList list = pagedList(world, kind);
        list.load();
        QTRY_VERIFY_WITH_TIMEOUT(!list.shownIds().isEmpty() && list.settled(), 20000);
        world.backend().injectFault("GET", list.pattern, FakeFault::hanging().limitedTo(1));
        list.loadMore();
        QTRY_COMPARE_WITH_TIMEOUT(world.backend().heldRequestCount(), 1, 20000);
        const qsizetype asked = world.backend().requestsTo(list.path).size();
        list.loadMore();
        list.loadMore();
        QCOMPARE(world.backend().requestsTo(list.path).size(), asked);
        world.backend().releaseHeldRequests();
        QVERIFY(settle(list));
        QVERIFY(pageToTheEnd(list));
        verifyComplete(list);
    }
};

PELNARI_TEST(PagedListsTest)
#include "test_paged_lists.moc"
