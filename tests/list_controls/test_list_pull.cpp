#include "core/configs/qml/app_theme.h"
#include "list_page.h"
#include "support/test_registry.h"
#include "ui_support/list_pull.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString listPath = u"chat/session/list"_s;

enum class Before { Nothing, NextPageRunning, FirstPageFailed };

} // namespace

Q_DECLARE_METATYPE(Before)

class ListPullTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { AppTheme::instance().setDark(false); }

    // Pulling the conversation list (or the error text in its place) down past its top reads
    // the first page again; while a page loads a pull asks nothing. The phone frame shows the
    // same list and pull.
    void pullReadsFirstPage_data() {
        QTest::addColumn<Before>("before");
        QTest::addColumn<QString>("pulled");
        QTest::addColumn<int>("asks");
        QTest::newRow("at rest") << Before::Nothing << u"buyerListView"_s << 1;
        QTest::newRow("next page running") << Before::NextPageRunning << u"buyerListView"_s << 0;
        QTest::newRow("first page failed")
            << Before::FirstPageFailed << u"buyersPlaceholderPull"_s << 1;
    }
    void pullReadsFirstPage() {
        QFETCH(Before, before);
        QFETCH(QString, pulled);
        QFETCH(int, asks);
        ListPage page;
        QTRY_VERIFY(page.tree.shownItem(u"buyerItem0"_s));
        QTRY_VERIFY(page.buyers->state().fetchStatus == DataStatusEnum::loaded);
        if (before == Before::NextPageRunning) {
            page.world.backend.injectFault(listPath, FakeFault::hanging().limitedTo(1));
            page.buyers->loadNextPage();
            QTRY_COMPARE(page.world.backend.heldRequestCount(), 1);
        } else if (before == Before::FirstPageFailed) {
            // A reset's page 1: a failed refresh would list its rows again instead.
            page.world.backend.injectFault(listPath, FakeFault::withStatus(500).limitedTo(1));
            page.buyers->reset();
            QTRY_VERIFY(page.tree.shown(u"buyersErrorContent"_s));
        }
        QQuickItem* list = page.tree.shownItem(pulled);
        QVERIFY(list);
        QTRY_VERIFY(listAtRest(list) && list->property("atYBeginning").toBool());
        QQuickItem* first = page.tree.shownItem(u"buyerItem0"_s);
        const qreal restY = first ? first->mapToScene({0, 0}).y() : 0;
        const qsizetype asked = page.listRequests();

        QVERIFY(pullList(page.tree.window(), list, true, [&] {
            if (before != Before::Nothing)
                return;
            QVERIFY(page.tree.shownItem(u"pullToRefreshRing"_s));
            page.tree.screenshot(u"inbox_pull.png"_s);
            AppTheme::instance().setDark(true);
            page.tree.screenshot(u"inbox_pull_dark.png"_s);
            AppTheme::instance().setDark(false);
        }));
        QTRY_VERIFY(listAtRest(list));
        if (asks == 0) {
            QCOMPARE(page.listRequests(), asked);
            page.world.backend.releaseHeldRequests();
            return;
        }
        QTRY_COMPARE(page.listRequests(), asked + asks);
        QCOMPARE(page.lastValue(u"cursor"_s), u"0"_s);
        // The page comes back in place: the rows sit where they sat before the pull.
        QTRY_VERIFY(page.tree.shownItem(u"buyerItem0"_s));
        if (first)
            QTRY_COMPARE(page.tree.shownItem(u"buyerItem0"_s)->mapToScene({0, 0}).y(), restY);
    }
};

PELNARI_TEST(ListPullTest)
#include "test_list_pull.moc"
