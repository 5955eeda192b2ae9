/*
 * Checks how stores that are about to expire and stores still to be bound are shown and handled:
 * which button a role sees, what it opens on wide and narrow windows, how the attention ping
 * limits drawing, and how a renewed authorisation reaches the list. Interface cases set up the
 * fake world first, load the window on it, then click by object name and wait for the result.
 * Other cases drive a cubit directly. Request counts taken before an action and compared
 * afterwards tell a new read from a reused list. The theme and the toast are shared by the whole
 * process, so cleanup resets them.
 */
#include "core/configs/qml/app_theme.h"
#include "cubits/channel/channel_cubit.h"
#include "cubits/tts_stores_issue/tts_stores_issue_cubit.h"
#include "feature/domain/usecases/channel/change_status_store_use_case.h"
#include "feature/domain/usecases/channel/connect_omnichannel_store_use_case.h"
#include "feature/domain/usecases/channel/get_channel_stores_use_case.h"
#include "feature/domain/usecases/channel/get_channels_group_use_case.h"
#include "feature/domain/usecases/channel/get_integrate_channel_use_case.h"
#include "feature/domain/usecases/channel/get_omnichannel_store_use_case.h"
#include "feature/domain/usecases/channel/get_stores_issue_use_case.h"
#include "feature/domain/usecases/channel/get_total_channel_issue_use_case.h"
#include "feature/domain/usecases/marketplace/get_connect_lazada_use_case.h"
#include "feature/domain/usecases/marketplace/get_connect_shopee_use_case.h"
#include "feature/domain/usecases/marketplace/get_connect_tik_tok_use_case.h"
#include "feature/domain/usecases/marketplace/get_connect_tokopedia_use_case.h"
#include "feature/domain/usecases/marketplace/refresh_token_use_case.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "injection/service_locator.h"
#include "list_page.h"
#include "support/appear_limit.h"
#include "support/recording_url_opener.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The two lists come from separate addresses: this one returns the expiring stores, the next one
// the stores to bind. Cases count requests to them to see what was read again.
const QString issuePath = u"channel/list/store/issue"_s;
const QString ttsPath = u"channel/tts/list"_s;
// Seeded expiring stores: a Tokopedia, a Shopee and a TikTok Shop one.
constexpr qint64 tokopediaStore = 503;
constexpr qint64 shopeeStore = 603;

// Roles are plain numbers here: the tables below use 1 for an admin, 3 for a supervisor and 4 for
// an agent.
UserEntity withRole(qint64 roleId) {
    UserEntity user = HomeWorld::seedUser();
    user.roleId = roleId;
    return user;
}

void setExpired(FakeWorld& world, qint64 storeId, bool expired) {
    // This changes the backend alone; the window shows it after its next read. The store must
    // exist in the seeded world, as the result of find is used unchecked.
    world.stores.find(storeId)->insert(u"is_expired"_s, expired);
}

// A pop-up's place in the window: whether it spans the width and sits on the bottom edge.
bool alongBottom(QObject* popup) {
    // A pop-up's position is relative to its parent, so the parent supplies the size to compare
    // with. In a parent 720 high, a sheet 300 high must start at y 420.
    auto* overlay = popup->property("parent").value<QQuickItem*>();
    const qreal bottom = popup->property("y").toReal() + popup->property("height").toReal();
    // The parent is tested first, so a pop-up without one gives false. The fuzzy comparison allows
    // for rounding in the layout.
    return overlay && qFuzzyCompare(popup->property("width").toReal(), overlay->width()) &&
           qFuzzyCompare(bottom, overlay->height());
}

// The frame whose inbox shows both kinds of store problems to an admin, on a phone unless a
// width is given; the binding the frame offers at start is closed again.
struct BothKindsInbox {
    // Declared before the tree, so the tree is destroyed while the world it talks to still exists.
    HomeWorld world{withRole(1)};
    // Empty until load() runs, because the world has to be prepared before the window starts
    // reading from it.
    std::optional<HomeTree> tree;

    bool load(int width = 420) {
        // Must come before the tree is loaded, so that the first read at start already finds the
        // stores to bind.
        world.keepStoresToBind();
        tree.emplace(HomeTree::load(width));
        // The wait for the button begins only once the binding offered at start has been closed;
        // if closing fails, load() returns false at once.
        return tree->closeStartBinding() &&
               QTest::qWaitFor([this] { return tree->shown(u"storeActionsButton"_s); },
                               appearLimitMs);
    }
};

// The attention ping of a store button, and its ring.
QQuickItem* pingOf(const HomeTree& tree, const QString& button) {
    QQuickItem* found = tree.item(button);
    // Gives null both when the button is missing and when it has no ping, so callers check the
    // result before using it.
    return found ? found->findChild<QQuickItem*>(u"needActionPing"_s) : nullptr;
}
// The ping must not be null; the cases verify it before they ask for its ring.
QQuickItem* ringOf(QQuickItem* ping) {
    return ping->findChild<QQuickItem*>(u"needActionRing"_s);
}

// Whether anything under the ping runs: its animations or its clock.
bool pingRuns(QQuickItem* ping) {
    // Searching for plain objects rather than items also finds animations and timers, which are
    // not visual. A part without a running property reads as false and does not count.
    const QList<QObject*> parts = ping->findChildren<QObject*>();
    return std::any_of(parts.begin(), parts.end(),
                       [](QObject* part) { return part->property("running").toBool(); });
}

// Whether the ring changes while the event loop runs.
bool pingMoves(QQuickItem* ping) {
    QQuickItem* ring = ringOf(ping);
    // The starting scale is kept and compared while events are processed; a ring that stays the
    // same until the time limit gives false.
    const qreal scale = ring->scale();
    return QTest::qWaitFor([&] { return ring->scale() != scale; }, appearLimitMs);
}

// The use cases are passed by position, so their order has to match what the constructor takes.
// The cubit is built directly in the caller's variable, since a QObject can be neither copied nor
// moved. The opener is used later, when a store is re-authorised, so it must outlive the cubit.
ChannelCubit makeChannels(RecordingUrlOpener& opener) {
    return ChannelCubit(
        {di().get<GetChannelStoresUseCase>(), di().get<GetChannelsGroupUseCase>(),
         di().get<GetConnectShopeeUseCase>(), di().get<GetConnectTokopediaUseCase>(),
         di().get<ChangeStatusStoreUseCase>(), di().get<GetIntegrateChannelUseCase>(),
         di().get<GetConnectLazadaUseCase>(), di().get<GetTotalChannelIssueUseCase>(),
         di().get<GetOmnichannelStoreUseCase>(), di().get<ConnectOmnichannelStoreUseCase>(),
         di().get<GetConnectTikTokUseCase>(), di().get<GetStoresIssueUseCase>(),
         di().get<RefreshTokenUseCase>()},
        opener);
}

} // namespace

class StoreIssuesTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every table row, even a failed one, so a case that switched to the dark theme or
    // left a toast showing does not affect the next.
    void cleanup() {
        CustomToast::instance().dismiss();
        AppTheme::instance().setDark(false);
    }

    // Agents see only the expiring stores; admins see the stores to bind as well, both kinds
    // behind one button.
    void displayRules_data() {
        QTest::addColumn<qint64>("role");
        QTest::addColumn<bool>("expiring");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("label");
        // With both kinds present the label carries no number, since one button stands for two
        // lists; with a single kind it gives that list's count.
        QTest::newRow("admin, both")
            << qint64(1) << true << u"storeActionsButton"_s << u"Toko Perlu Tindakan"_s;
        QTest::newRow("agent, both")
            << qint64(4) << true << u"storeWillExpireButton"_s << u"3 Toko Akan Kadaluarsa"_s;
        QTest::newRow("supervisor, bind only")
            << qint64(3) << false << u"storeNeedActionButton"_s << u"2 Toko Perlu Tindakan"_s;
        // The stores to bind exist in this row too, but an agent may not bind them and nothing is
        // expiring, so no button is expected.
        QTest::newRow("agent, bind only") << qint64(4) << false << QString() << QString();
    }
    void displayRules() {
        QFETCH(qint64, role);
        QFETCH(bool, expiring);
        QFETCH(QString, shown);
        QFETCH(QString, label);
        HomeWorld world(withRole(role));
        world.keepStoresToBind();
        if (!expiring) {
            // These are the three seeded expiring stores. Clearing the flag on all of them before
            // the window loads leaves only the stores to bind.
            for (const qint64 id : {qint64(503), qint64(603), qint64(802)})
                setExpired(world.backend.world(), id, false);
        }
        HomeTree tree = HomeTree::load();
        // The list is requested for every role in the table, agents included, so a button that
        // stays hidden is due to the role and not to missing data.
        QTRY_VERIFY(!world.backend.requestsTo(ttsPath).isEmpty());
        auto* channels = tree.find<ChannelCubit>("channelHolder");
        // Rows without expiring stores reach this state as well: an empty list counts as loaded.
        QTRY_COMPARE(channels->state().kind, int(ChannelState::storesIssueHasData));
        QTRY_COMPARE(tree.find<TtsStoresIssueCubit>("ttsStoresIssueHolder")->state().count(), 2);

        // The frame offers the binding by itself to those who may bind.
        if (role <= 3)
            QVERIFY(tree.closeStartBinding());
        else
            QVERIFY(tree.closed("dialogTtsStoresIssue"));

        // The container stays in the tree when there is nothing to show, so the check is that it
        // is invisible and takes up no width in the layout.
        QQuickItem* button = tree.item("reauthorizationStoreButton");
        if (shown.isEmpty()) {
            QVERIFY(!button->isVisible());
            QCOMPARE(button->width(), 0.0);
            return;
        }
        QTRY_VERIFY(tree.shown(shown));
        QCOMPARE(tree.shownItem("needActionLabel")->property("text").toString(), label);
    }

    // Both kinds on a wide window: the menu counts the stores of each list.
    void menuOfBothKinds() {
        ListPage page(std::nullopt, true);
        QTRY_VERIFY(page.tree.shown("storeActionsButton"));
        page.tree.screenshot(u"store_issues_header.png"_s);
        AppTheme::instance().setDark(true);
        page.tree.screenshot(u"store_issues_header_dark.png"_s);
        QVERIFY(page.tree.click("storeActionsButton"));
        QTRY_VERIFY(page.tree.shown("storeActionsBind"));
        page.tree.screenshot(u"store_issues_menu_dark.png"_s);
        // Both menu entries name their text storeActionsText, so the search starts from the entry
        // rather than from the window.
        QCOMPARE(page.tree.find("storeActionsExpiring")
                     ->findChild<QObject*>("storeActionsText")
                     ->property("text")
                     .toString(),
                 u"3 Toko Akan Kadaluarsa"_s);
        QCOMPARE(page.tree.find("storeActionsBind")
                     ->findChild<QObject*>("storeActionsText")
                     ->property("text")
                     .toString(),
                 u"2 Toko Perlu Tindakan"_s);
        QVERIFY(page.tree.click("storeActionsExpiring"));
        // Rows are numbered from 0, so row 2 appearing means that all three expiring stores are
        // listed.
        QTRY_VERIFY(page.tree.shown("reauthorizationStore2"));
    }

    // The frame holds one list of expiring stores: the inbox refresh reads it again, and the
    // header's button and the phone inbox's show what it read, across a change of width.
    void refreshReadsSharedStores_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("desktop header") << 1280;
        QTest::newRow("phone inbox") << 420;
    }
    void refreshReadsSharedStores() {
        QFETCH(int, width);
        // An agent gets the expiring button directly, with no menu in between and no binding
        // offered at start.
        HomeWorld world(withRole(4));
        HomeTree tree = HomeTree::load(width);
        QTRY_VERIFY(tree.shown(u"storeWillExpireButton"_s));
        QTRY_COMPARE(tree.shownItem(u"needActionLabel"_s)->property("text").toString(),
                     u"3 Toko Akan Kadaluarsa"_s);
        const qsizetype asked = world.backend.requestsTo(issuePath).size();
        // One read at start serves the window; the later checks count on from this number.
        QCOMPARE(asked, 1);

        // The backend now holds two expiring stores, but the label may say so only after the
        // refresh has asked again.
        setExpired(world.backend.world(), shopeeStore, false);
        QTRY_VERIFY(tree.shown(u"refreshBuyersButton"_s));
        QVERIFY(tree.click(u"refreshBuyersButton"_s));
        // Exactly one more request: the refresh must not read the list once for each place that
        // shows it.
        QTRY_COMPARE(world.backend.requestsTo(issuePath).size(), asked + 1);
        QTRY_COMPARE(tree.shownItem(u"needActionLabel"_s)->property("text").toString(),
                     u"2 Toko Akan Kadaluarsa"_s);

        // The other frame shows the same list without asking again.
        tree.window()->resize(width < 600 ? 1280 : 420, 720);
        // The resize takes 1280 to 420 or 420 to 1280, so the button now shown belongs to the
        // other layout.
        QTRY_VERIFY(tree.shown(u"storeWillExpireButton"_s));
        QTRY_COMPARE(tree.shownItem(u"needActionLabel"_s)->property("text").toString(),
                     u"2 Toko Akan Kadaluarsa"_s);
        // The total is still two, one read at start and one for the refresh, so the other layout
        // reused the list already in memory.
        QCOMPARE(world.backend.requestsTo(issuePath).size(), asked + 1);
        // A single cubit in the window is what lets both layouts agree; a second one would hold
        // its own copy of the stores.
        QCOMPARE(tree.window()->findChildren<ChannelCubit*>().size(), 1);
    }

    // On a phone the same button offers both kinds in a sheet along the bottom: each choice
    // opens its own sheet, the cross opens nothing.
    void phoneChoiceSheet_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("opened");
        QTest::newRow("expiring stores")
            << u"storeIssueActionsExpiring"_s << u"reauthorizationStoreDialog"_s;
        QTest::newRow("stores to bind") << u"storeIssueActionsBind"_s << u"dialogTtsStoresIssue"_s;
        // An empty name means that neither of the two sheets may open after the choice.
        QTest::newRow("closed") << u"dialogHeaderClose"_s << QString();
    }
    void phoneChoiceSheet() {
        QFETCH(QString, choice);
        QFETCH(QString, opened);
        BothKindsInbox phone;
        QVERIFY(phone.load());
        HomeTree& tree = *phone.tree;
        QCOMPARE(tree.shownItem(u"needActionLabel"_s)->property("text").toString(),
                 u"Toko Perlu Tindakan"_s);
        QVERIFY(tree.click(u"storeActionsButton"_s));
        QTRY_VERIFY(tree.shown(u"storeIssueActionsBind"_s));
        // The drop-down menu belongs to the wide window and must not appear along with the sheet.
        QVERIFY(!tree.shown(u"storeActionsMenu"_s));
        QObject* sheet = tree.find(u"storeIssueActionsDialog"_s);
        QVERIFY(alongBottom(sheet));
        // The two choices use the same name for their text, so it is looked up inside the given
        // choice.
        const auto choiceText = [&](const QString& name) {
            return tree.find(name)
                ->findChild<QObject*>(u"storeIssueActionsText"_s)
                ->property("text")
                .toString();
        };
        QCOMPARE(choiceText(u"storeIssueActionsExpiring"_s), u"3 Toko Akan Kadaluarsa"_s);
        QCOMPARE(choiceText(u"storeIssueActionsBind"_s), u"2 Toko Perlu Tindakan"_s);
        // The sheet looks the same in all three rows, so the pictures are taken in one of them.
        if (opened.isEmpty()) {
            tree.screenshot(u"store_issues_phone_choice.png"_s);
            AppTheme::instance().setDark(true);
            tree.screenshot(u"store_issues_phone_choice_dark.png"_s);
        }
        // A tap above the sheet does not close it.
        QTest::mouseClick(tree.window(), Qt::LeftButton, {}, QPoint(210, 40));
        // The click just made lies in the middle of the 420 wide window and near its top, outside
        // the sheet.
        QVERIFY(tree.shown(u"storeIssueActionsDialog"_s));

        // Other dialogs have a dialogHeaderClose too, so the button is looked up inside this
        // sheet.
        QVERIFY(tree.clickAt(sheet->findChild<QQuickItem*>(choice)));
        // The sheet has to be gone before the next checks, which ask what opened in its place.
        QTRY_VERIFY(!tree.shown(u"storeIssueActionsDialog"_s));
        if (opened.isEmpty()) {
            QVERIFY(tree.closed(u"reauthorizationStoreDialog"_s));
            QVERIFY(tree.closed(u"dialogTtsStoresIssue"_s));
            return;
        }
        QTRY_VERIFY(tree.shown(opened));
    }

    // The re-authorisation list is a sheet along the bottom of a phone that only its cross
    // closes.
    void phoneReauthorizationSheet() {
        BothKindsInbox phone;
        QVERIFY(phone.load());
        HomeTree& tree = *phone.tree;
        QVERIFY(tree.click(u"storeActionsButton"_s));
        QTRY_VERIFY(tree.shown(u"storeIssueActionsExpiring"_s));
        QVERIFY(tree.click(u"storeIssueActionsExpiring"_s));
        QTRY_VERIFY(tree.shown(u"reauthorizationStore2"_s));
        auto* channels = tree.find<ChannelCubit>(u"channelHolder"_s);
        // Waiting for the cubit to finish keeps a load in progress out of the screenshots.
        QTRY_VERIFY(!channels->state().busy());
        QObject* list = tree.find(u"reauthorizationStoreDialog"_s);
        QVERIFY(alongBottom(list));
        tree.screenshot(u"store_issues_phone_list.png"_s);
        AppTheme::instance().setDark(true);
        tree.screenshot(u"store_issues_phone_list_dark.png"_s);
        // The same point above the sheet as in the choice test: a tap there must leave the list
        // open.
        QTest::mouseClick(tree.window(), Qt::LeftButton, {}, QPoint(210, 40));
        QVERIFY(tree.shown(u"reauthorizationStoreDialog"_s));
        // Looked up inside the list, because the choice sheet shown before has a cross of the same
        // name.
        QVERIFY(tree.clickAt(list->findChild<QQuickItem*>(u"dialogHeaderClose"_s)));
        QTRY_VERIFY(tree.closed(u"reauthorizationStoreDialog"_s));
    }

    // The ping moves on the shown button only, and stands still while the window is off the
    // screen: nothing there would show it.
    void pingRestsUnseen_data() {
        QTest::addColumn<bool>("minimised");
        QTest::newRow("minimised window") << true;
        QTest::newRow("hidden window") << false;
    }
    void pingRestsUnseen() {
        QFETCH(bool, minimised);
        BothKindsInbox header;
        // At this width the button sits in the header of the wide layout, not in the phone inbox.
        QVERIFY(header.load(1280));
        const HomeTree& tree = *header.tree;
        QQuickItem* ping = pingOf(tree, u"storeActionsButton"_s);
        QVERIFY(ping);
        // Seen moving first, so that standing still later is a change and not a ping that never
        // started.
        QVERIFY(pingMoves(ping));
        // The other two buttons exist in the tree although they are hidden; pingRuns needs their
        // pings to be there.
        for (const QString& hidden : {u"storeNeedActionButton"_s, u"storeWillExpireButton"_s})
            QTRY_VERIFY2(!pingRuns(pingOf(tree, hidden)), qPrintable(hidden));

        QQuickWindow* window = tree.window();
        if (minimised)
            window->showMinimized();
        else
            window->hide();
        // Asks whether anything is running rather than whether the ring moves, because a timer
        // left ticking would also cost work while nothing is visible.
        QTRY_VERIFY(!pingRuns(ping));
        // Brings the window back from both states, after which the ping has to start again by
        // itself.
        window->showNormal();
        QVERIFY(pingMoves(ping));
    }

    // A pulse of the ping redraws the window a few times, not at every frame the screen could
    // take: where no graphics card draws, each redraw costs the whole window.
    void pingPulseDrawsFewFrames() {
        BothKindsInbox header;
        QVERIFY(header.load(1280));
        QQuickWindow* window = header.tree->window();
        QQuickItem* ping = pingOf(*header.tree, u"storeActionsButton"_s);
        QVERIFY(ping);
        QQuickItem* ring = ringOf(ping);
        // A pulse starts where the ring shrinks back. The second whole pulse counts: the
        // first may share its frames with the inbox's start.
        QList<int> framesAtStarts;
        // Counts the frames drawn since the start of the test; each pulse start stores the count
        // reached so far.
        int frames = 0;
        qreal last = ring->scale();
        // The scale grows during a pulse, so a value below the last one marks the start of the
        // next. The last value is updated on every change, or the comparison would go stale.
        const QMetaObject::Connection starts = connect(ring, &QQuickItem::scaleChanged, ring, [&] {
            if (ring->scale() < last)
                framesAtStarts.append(frames);
            last = ring->scale();
        });
        // Frames may be finished on a rendering thread. Naming the window as the receiver brings
        // the call to its own thread, so the counter is touched from one thread only.
        const QMetaObject::Connection drawn =
            connect(window, &QQuickWindow::frameSwapped, window, [&] { ++frames; });
        // Three starts enclose two whole pulses, the second of which is measured.
        QTRY_VERIFY_WITH_TIMEOUT(framesAtStarts.size() >= 3, appearLimitMs);
        // Both handlers refer to local variables that are destroyed before the window is, so they
        // are disconnected as soon as the counting ends.
        disconnect(starts);
        disconnect(drawn);
        // With starts at 4, 13 and 22 frames, for example, the second pulse took 22 - 13 = 9
        // frames, within the limit of 12.
        const int framesOfPulse = framesAtStarts.at(2) - framesAtStarts.at(1);
        QVERIFY2(framesOfPulse <= 12, qPrintable(u"%1 frames"_s.arg(framesOfPulse)));
    }

    // A page shorter than 25 is the last: nothing more is asked until a refresh, which reads
    // page 1 again in place of the stores shown.
    void shortPageStopsPaging() {
        HomeWorld world;
        world.keepStoresToBind();
        // Used without a window, so the requests counted here come from the calls in this test.
        TtsStoresIssueCubit tts;
        const auto asked = [&] { return world.backend.requestsTo(ttsPath).size(); };
        tts.getStores();
        QTRY_COMPARE(tts.state().count(), 2);
        // Two stores are fewer than 25, so the first page is already the last.
        QVERIFY(tts.state().isLastPage);
        QCOMPARE(tts.state().page, 1);
        const qsizetype before = asked();
        // A plain call asks for the next page, and there is none, so the count must not move.
        tts.getStores();
        QCOMPARE(asked(), before);
        // The argument makes it a refresh, which is allowed even though the last page has been
        // reached.
        tts.getStores(true);
        // Exactly one more request also covers the plain call before it: had that one asked late,
        // the count would be higher.
        QTRY_COMPARE(asked(), before + 1);
        // The stores shown could still be the old ones while refreshing, so the count is checked
        // after it ends.
        QTRY_VERIFY(!tts.state().refreshing);
        QVERIFY(tts.state().isLastPage);
        QCOMPARE(tts.state().count(), 2);
    }

    // Only a "connect" or "shop-connected" segment with the state sent along with the opened
    // page reloads the list, and only a reload without the store announces the connection.
    void returningLink_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("sameState");
        QTest::addColumn<bool>("renewed");
        QTest::addColumn<bool>("reloads");
        QTest::addColumn<bool>("announced");
        // The word may stand right after the scheme, where a URL keeps its host, as here, or in
        // the path, as in the next row.
        QTest::newRow("connected") << u"pnchat://shop-connected"_s << true << true << true << true;
        QTest::newRow("connect path") << u"pnchat://app/connect"_s << true << true << true << true;
        // The link is genuine, so the list is read again, but the store is still on it and nothing
        // may be announced.
        QTest::newRow("still expired")
            << u"pnchat://shop-connected"_s << true << false << true << false;
        QTest::newRow("other state")
            << u"pnchat://shop-connected"_s << false << true << false << false;
        // The same words in another order: a segment has to match as a whole.
        QTest::newRow("part of a segment")
            << u"pnchat://connected-shop"_s << true << true << false << false;
        QTest::newRow("other path")
            << u"pnchat://store-authorized"_s << true << true << false << false;
        QTest::newRow("other scheme")
            << u"https://shop-connected"_s << true << true << false << false;
    }
    void returningLink() {
        QFETCH(QString, link);
        QFETCH(bool, sameState);
        QFETCH(bool, renewed);
        QFETCH(bool, reloads);
        QFETCH(bool, announced);
        HomeWorld world;
        RecordingUrlOpener opener;
        ChannelCubit channels = makeChannels(opener);
        // The list is loaded before re-authorising, so that the later counts of 2 or 3 have a
        // known start of three stores.
        channels.getStoresIssue();
        QTRY_COMPARE(channels.state().count(), 3);
        channels.reauthorize(shopeeStore);
        QTRY_COMPARE(opener.opened.size(), 1);
        const QUrl opened = opener.opened.first();
        QCOMPARE(opened.scheme(), u"https"_s);
        // The state is taken from the address that was opened, which is how the returning link can
        // carry the same value.
        const QString state = QUrlQuery(opened).queryItemValue(u"state"_s);
        QVERIFY(!state.isEmpty());
        // Sets the outcome on the server between opening the page and coming back; the cubit can
        // learn of it only by reading the list again.
        setExpired(world.backend.world(), shopeeStore, !renewed);

        QUrl returning(link);
        // The last part of the query decides the row: the real state, or a different text that
        // must be ignored.
        returning.setQuery(u"state="_s + (sameState ? state : u"forged"_s));
        const qsizetype asked = world.backend.requestsTo(issuePath).size();
        // Created after the first load, so it collects only what the returning link causes.
        QSignalSpy effects(&channels, &CubitBase::effect);
        channels.authorisationReturned(returning);
        // Checked right after the call, before any events are processed: an accepted link switches
        // to loading at once, and a rejected one leaves the state alone.
        QCOMPARE(channels.state().kind == ChannelState::storesIssueLoading, reloads);
        if (!reloads)
            return;
        QTRY_COMPARE(channels.state().kind, int(ChannelState::storesIssueHasData));
        QCOMPARE(world.backend.requestsTo(issuePath).size(), asked + 1);
        // A renewed store drops off the list, leaving two of three; otherwise all three come back.
        QCOMPARE(channels.state().count(), renewed ? 2 : 3);
        QCOMPARE(effects.size(), announced ? 1 : 0);
        if (announced) {
            const auto shown = effects.first().first().value<Effect>();
            QCOMPARE(shown.kind, Effect::ToastSuccess);
            QCOMPARE(shown.message, qtTrId("store_issue_shop_connected"));
        }
        // The state is used up.
        channels.authorisationReturned(returning);
        // A second reload would show as loading here, as it did after the first call, so the
        // unchanged state means the link was ignored.
        QCOMPARE(channels.state().kind, int(ChannelState::storesIssueHasData));
    }

    // The table expects https to open, plain http to open only for the loopback address, and the
    // app's own scheme and local files to be turned down.
    void authorisationAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << u"https://seller.shopee.example/oauth"_s << true;
        QTest::newRow("http") << u"http://seller.shopee.example/oauth"_s << false;
        QTest::newRow("http loopback") << u"http://127.0.0.1:8080/oauth"_s << true;
        QTest::newRow("own scheme") << u"pnchat://shop-connected"_s << false;
        QTest::newRow("file") << u"file:///etc/passwd"_s << false;
    }
    void authorisationAddress() {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        // The rule needs no cubit or backend, only the address.
        QCOMPARE(ChannelCubit::isAuthorisationAddress(QUrl(address)), opens);
    }

    // A Tokopedia store is renewed on the server; the reloaded list tells whether it worked.
    void tokopediaRenewal_data() {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("rows");
        // Success takes the store off the list and leaves two rows; a refusal keeps all three.
        QTest::newRow("renewed") << false << u"Berhasil Otorisasi Ulang"_s << 2;
        QTest::newRow("refused") << true << u"Gagal Otorisasi Ulang"_s << 3;
    }
    void tokopediaRenewal() {
        QFETCH(bool, refused);
        QFETCH(QString, toast);
        QFETCH(int, rows);
        ListPage page(withRole(4));
        // The refusal is set up before the store is clicked. The path is given as a pattern with
        // {storeId}, so it is not tied to one store.
        if (refused)
            page.world.backend.injectFault(
                "GET", u"marketplace/private/tokopedia/refresh_token/{storeId}"_s,
                FakeFault::withStatus(422, R"({"status":422,"message":"Token ditolak"})"));
        QTRY_VERIFY(page.tree.shown("storeWillExpireButton"));
        QVERIFY(page.tree.click("storeWillExpireButton"));
        QTRY_VERIFY(page.tree.shown("reauthorizationStore2"));
        auto* channels = page.tree.find<ChannelCubit>("channelHolder");
        // The list must have finished loading before its first entry is read and clicked.
        QTRY_VERIFY(!channels->state().busy());
        // The click below goes by row number, so this makes sure that row 0 really is the
        // Tokopedia store.
        QCOMPARE(channels->state().stores.at(0).storeId, tokopediaStore);
        QVERIFY(page.tree.shownItem("reauthorizationStoreExpiry")
                    ->property("text")
                    .toString()
                    .startsWith(u"Kadaluarsa di "_s));
        // Both rows show the same list at this point, so one of them is enough for the pictures.
        if (!refused) {
            page.tree.screenshot(u"store_issues_list.png"_s);
            AppTheme::instance().setDark(true);
            page.tree.screenshot(u"store_issues_list_dark.png"_s);
        }

        QVERIFY(page.tree.click("reauthorizationStore0"));
        // The toast appears after the server has answered, so it is awaited before its text is
        // read.
        QTRY_VERIFY(CustomToast::instance().showing());
        QCOMPARE(CustomToast::instance().message(), toast);
        // The cubit's count comes first, then the number of rows in the view, which has to follow
        // it.
        QTRY_COMPARE(channels->state().count(), rows);
        QTRY_COMPARE(page.tree.find<QQuickItem>("reauthorizationStores")->property("count").toInt(),
                     rows);
        // The list stays open after success and refusal alike, so the next store can be handled
        // from it.
        QVERIFY(page.tree.shown("reauthorizationStoreDialog"));
    }
};

PELNARI_TEST(StoreIssuesTest)
#include "test_store_issues.moc"
