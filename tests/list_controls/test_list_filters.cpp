#include "core/configs/qml/app_theme.h"
#include "cubits/chat_action/chat_action_cubit.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "inbox/buyer_search.h"
#include "inbox/filter_draft.h"
#include "inbox/quick_filters.h"
#include "list_page.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QElapsedTimer>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Chip = QuickFilterBuyerEnum;

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

const std::optional<QString> none;

std::optional<QString> text(const char* value) {
    return QString::fromLatin1(value);
}

void typeInto(QQuickWindow* window, const char* text) {
    for (const char* c = text; *c; ++c)
        QTest::keyClick(window, *c);
}

// A chip of the sideways row, scrolled into view first.
bool clickChip(const ListPage& page, int chip) {
    QObject* row = page.tree.find("quickFilterBuyerField");
    if (!row)
        return false;
    QMetaObject::invokeMethod(row, "positionViewAtIndex", Q_ARG(int, chip), Q_ARG(int, 4));
    const QString name = u"quickFilter%1"_s.arg(chip);
    return QTest::qWaitFor([&] { return page.tree.shown(name); }, appearLimitMs) &&
           page.tree.click(name);
}

// Whether input that started at `took` came within one pause: only then can it be expected
// to have sent one request.
bool withinPause(const QElapsedTimer& took, std::chrono::milliseconds pause) {
    return took.elapsed() < pause.count();
}

// The list requests sent after `before`.
qsizetype newRequests(const ListPage& page, qsizetype before) {
    return page.listRequests() - before;
}

} // namespace

// The quick filters, the filter panel and the search box change the list query, and only the
// part of it each one owns.
class ListFiltersTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        CustomToast::instance().dismiss();
        AppTheme::instance().setDark(false);
    }

    void countSuffix_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("negative") << -1 << QString();
        QTest::newRow("zero") << 0 << QString();
        QTest::newRow("one") << 1 << u" (1)"_s;
        QTest::newRow("99") << 99 << u" (99)"_s;
        QTest::newRow("100") << 100 << u" (99+)"_s;
    }
    void countSuffix() {
        QFETCH(int, count);
        QFETCH(QString, suffix);
        QCOMPARE(QuickFilters::countSuffix(count), suffix);
    }

    // What a chip does to a query: set its field, clear the other, keep the rest; nothing
    // when its value is already set. "All" reloads while it is active (no status at all).
    void chipQueries_data() {
        QTest::addColumn<std::optional<QString>>("status");
        QTest::addColumn<std::optional<QString>>("sentiment");
        QTest::addColumn<int>("chip");
        QTest::addColumn<bool>("reloads");
        QTest::addColumn<std::optional<QString>>("newStatus");
        QTest::addColumn<std::optional<QString>>("newSentiment");
        QTest::newRow("unread over negative")
            << none << text("negative") << int(Chip::unread) << true << text("unread") << none;
        QTest::newRow("negative over unreply")
            << text("unreply") << none << int(Chip::negativeSentiment) << true << none
            << text("negative");
        QTest::newRow("active unreply again")
            << text("unreply") << none << int(Chip::unReply) << false << none << none;
        QTest::newRow("all while all") << none << none << int(Chip::all) << true << none << none;
        QTest::newRow("all over need admin")
            << text("need_admin") << none << int(Chip::all) << true << none << none;
    }
    void chipQueries() {
        QFETCH(std::optional<QString>, status);
        QFETCH(std::optional<QString>, sentiment);
        QFETCH(int, chip);
        QFETCH(bool, reloads);
        QFETCH(std::optional<QString>, newStatus);
        QFETCH(std::optional<QString>, newSentiment);
        ConversationParam current;
        current.status = status;
        current.sentiment = sentiment;
        current.search = u"Puspita"_s;
        current.storeIds = QStringList{u"7001"_s};
        current.viewId = 3;
        const std::optional<ConversationParam> next =
            QuickFilters::filterQuery(current, Chip(chip));
        QCOMPARE(next.has_value(), reloads);
        if (!next)
            return;
        QCOMPARE(next->status, newStatus);
        QCOMPARE(next->sentiment, newSentiment);
        QCOMPARE(next->search, current.search);
        QCOMPARE(next->storeIds, current.storeIds);
        QCOMPARE(next->viewId, current.viewId);
        QVERIFY(QuickFilters::isActive(Chip(chip), next->sentiment, next->status));
    }

    // Typing three letters within the pause sends one search; quick taps on two chips send
    // one request for the last, with the search kept; the active chip again sends nothing;
    // "All" while active reloads. On a machine too busy to type or tap within the pause, each
    // step may send more, but the last request still carries the last choice.
    void searchAndChipsSendOneQueryEach() {
        ListPage page;
        qsizetype before = page.listRequests();
        QVERIFY(page.tree.click("searchBuyerTextField"));
        QTRY_VERIFY(page.tree.item("searchBuyerTextField")->hasActiveFocus());
        QElapsedTimer took;
        took.start();
        typeInto(page.tree.window(), "Pus");
        bool quick = withinPause(took, BuyerSearch::pause);
        QTRY_COMPARE(page.lastValue(u"search"_s), u"Pus"_s);
        QTRY_VERIFY(!page.tree.find("buyerSearch")->property("pending").toBool());
        if (quick)
            QCOMPARE(newRequests(page, before), 1);

        QTRY_VERIFY(page.tree.shown("quickFilter2"));
        before = page.listRequests();
        took.start();
        QVERIFY(clickChip(page, 2));
        QVERIFY(clickChip(page, 3));
        quick = withinPause(took, BuyersCubit::queryPause);
        QTRY_COMPARE(page.lastValue(u"status"_s), u"unreply"_s);
        if (quick)
            QCOMPARE(newRequests(page, before), 1);
        QCOMPARE(page.lastValue(u"sentiment"_s), QString());
        QCOMPARE(page.lastValue(u"search"_s), u"Pus"_s);
        QTRY_VERIFY(page.tree.item("quickFilter3")->property("isSelected").toBool());
        QVERIFY(!page.tree.item("quickFilter0")->property("isSelected").toBool());
        page.tree.screenshot(u"quick_filters.png"_s);

        // The active chip queues nothing: the next request is the one "All" sends.
        before = page.listRequests();
        QVERIFY(clickChip(page, 3));
        QVERIFY(clickChip(page, 0));
        QTRY_COMPARE(newRequests(page, before), 1);
        QCOMPARE(page.lastValue(u"status"_s), QString());
        QTRY_VERIFY(page.tree.item("quickFilter0")->property("isSelected").toBool());
        QVERIFY(clickChip(page, 0));
        QTRY_COMPARE(newRequests(page, before), 2);
    }

    // The negative chip counts the conversations with negative sentiment.
    void negativeChipCarriesTheCount() {
        ListPage page;
        qsizetype negative = 0;
        for (const QJsonObject& row : page.world.backend.world().conversations.rows())
            negative += row.value(u"sentiment"_s).toString() == u"negative"_s;
        QVERIFY(negative > 0);
        QTRY_VERIFY(page.tree.find("quickFilter1")
                        ->property("label")
                        .toString()
                        .endsWith(QuickFilters::countSuffix(int(negative))));
    }

    // The panel starts from the query (a quick filter shows as its status), sends all four
    // filters together on Apply and none on Reset, keeping search and view; the close icon
    // returns without a request; the button shows whether a filter is set.
    void panelAppliesAndResets() {
        ListPage page;
        auto* mode = page.tree.find<ChatActionCubit>("chatActionHolder");
        ConversationParam searched = page.buyers->state().param.setViewId(1);
        searched.search = u"Pus"_s;
        awaitTask(page.buyers->getConversationList(searched));
        QVERIFY(clickChip(page, 2));
        QTRY_COMPARE(page.lastValue(u"status"_s), u"unread"_s);
        QTRY_VERIFY(page.tree.item("filterBuyersButton")->property("filterActive").toBool());

        QVERIFY(page.tree.click("filterBuyersButton"));
        QTRY_VERIFY(page.tree.shown("filterChatContent"));
        QVERIFY(!page.tree.shown("buyerList"));
        auto* draft = page.tree.find<FilterDraft>("filterDraft");
        QCOMPARE(draft->status().toString(), u"unread"_s);
        QTRY_COMPARE(page.tree.text("dropdownText"), u"Belum Dibaca"_s);
        qsizetype before = page.listRequests();
        QVERIFY(page.tree.click("filterClose"));
        QTRY_VERIFY(page.tree.shown("buyerList"));
        QCOMPARE(page.listRequests(), before);

        QVERIFY(page.tree.click("filterBuyersButton"));
        QTRY_VERIFY(page.tree.shown("filterChatContent"));
        draft = page.tree.find<FilterDraft>("filterDraft");
        QTRY_VERIFY(page.tree.shown("tagFilterDropdown"));
        const QString tagId = page.world.backend.world()
                                  .tags.rows()
                                  .first()
                                  .value(u"tag_id"_s)
                                  .toVariant()
                                  .toString();
        const QString storeId = page.world.backend.world()
                                    .stores.rows()
                                    .first()
                                    .value(u"store_id"_s)
                                    .toVariant()
                                    .toString();
        draft->setStatus(u"unread"_s);
        draft->setStoreIds({storeId});
        draft->setTagIds({tagId});
        draft->setSentiment(u"negative"_s);
        page.tree.screenshot(u"filter_panel.png"_s);
        before = page.listRequests();
        QVERIFY(page.tree.click("filterApply"));
        QTRY_COMPARE(newRequests(page, before), 1);
        QVERIFY(mode->state().action == ChatActionEnum::buyersView);
        QCOMPARE(page.lastValue(u"status"_s), u"unread"_s);
        QCOMPARE(page.lastValue(u"store_id"_s), u"[%1]"_s.arg(storeId));
        QCOMPARE(page.lastValue(u"tags"_s), u"[%1]"_s.arg(tagId));
        QCOMPARE(page.lastValue(u"sentiment"_s), u"negative"_s);
        QCOMPARE(page.lastValue(u"search"_s), u"Pus"_s);
        QCOMPARE(page.lastValue(u"view_id"_s), u"1"_s);

        QVERIFY(page.tree.click("filterBuyersButton"));
        QTRY_VERIFY(page.tree.shown("filterReset"));
        QVERIFY(page.tree.click("filterReset"));
        QTRY_COMPARE(newRequests(page, before), 2);
        QCOMPARE(page.lastValue(u"status"_s), QString());
        QCOMPARE(page.lastValue(u"sentiment"_s), QString());
        QCOMPARE(page.lastValue(u"store_id"_s), u"[]"_s);
        QCOMPARE(page.lastValue(u"tags"_s), u"[]"_s);
        QCOMPARE(page.lastValue(u"search"_s), u"Pus"_s);
        QCOMPARE(page.lastValue(u"view_id"_s), u"1"_s);
        QTRY_VERIFY(!page.tree.item("filterBuyersButton")->property("filterActive").toBool());
    }

    // A tag list that cannot be read says so and loads again on request.
    void tagFieldFailureOffersAReload() {
        ListPage page;
        page.world.backend.injectFault("GET", u"chat/tags"_s, FakeFault::withStatus(500));
        QVERIFY(page.tree.click("filterBuyersButton"));
        QTRY_VERIFY(page.tree.shown("tagFilterFailed"));
        QVERIFY(page.tree.shown("filterApply"));
        page.world.backend.clearFaults();
        QVERIFY(page.tree.click("tagFilterReload"));
        QTRY_VERIFY(page.tree.shown("tagFilterDropdown"));
    }

    void panelScreenshotDark() {
        AppTheme::instance().setDark(true);
        ListPage page;
        QVERIFY(page.tree.click("filterBuyersButton"));
        QTRY_VERIFY(page.tree.shown("tagFilterDropdown"));
        QTRY_VERIFY(page.tree.shown("storesField"));
        page.tree.screenshot(u"filter_panel_dark.png"_s);
    }
};

PELNARI_TEST(ListFiltersTest)
#include "test_list_filters.moc"
