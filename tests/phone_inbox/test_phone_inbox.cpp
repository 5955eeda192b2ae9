#include "core/configs/qml/app_theme.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/notification/notification_cubit.h"
#include "feature/domain/account/account_helper.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "home_world.h"
#include "inbox/pause_refresh.h"
#include "injection/service_locator.h"
#include "phone_tree.h"
#include "support/appear_limit.h"
#include "support/manual_clock.h"
#include "support/test_registry.h"
#include "ui_support/settled_centre.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(QList<int>)

namespace {

constexpr qint64 openBuyer = 90003;
constexpr qint64 otherBuyer = 90002;
constexpr qint64 otherStore = 502;
constexpr qint64 closedBuyer = 90005;

// The signed-in home page at phone width with its first page of conversations.
struct PhoneInbox {
    explicit PhoneInbox(std::optional<UserEntity> user = std::nullopt)
        : world(user)
        , role(user ? user->roleId : 1) {}

    HomeWorld world;
    PhoneTree tree = PhoneTree::load();
    BuyersCubit* buyers = tree.find<BuyersCubit>(u"buyersHolder"_s);
    qint64 role = 1;

    // Whether the phone inbox shows its first page (tests stop when it does not).
    bool ready() const {
        // The frame confirms the signed-in user first; the list it then shows stays.
        const AccountHelper& account = di().get<AccountHelper>();
        return QTest::qWaitFor([&] { return account.user() && account.user()->roleId == role; },
                               appearLimitMs) &&
               QTest::qWaitFor([&] { return buyers && buyers->rows().count() >= 25; }, 10000) &&
               QTest::qWaitFor([&] { return tree.shown(u"chatMobileScreen"_s); }, appearLimitMs);
    }

    int rowOf(qint64 buyerId) const { return buyers->rows().indexOfKey(buyerId); }
    QQuickItem* rowItem(qint64 buyerId) const {
        return tree.shownItem(u"buyerItem%1"_s.arg(rowOf(buyerId)));
    }
    // The conversation page on top of the navigator, for this buyer.
    bool pageOpenFor(qint64 buyerId) const {
        QQuickItem* top = tree.top();
        return tree.depth() == 2 && top && top->objectName() == u"chatDetailPage"_s &&
               qint64(top->property("buyerId").toDouble()) == buyerId;
    }
    qint64 activeBuyer() const { return buyers->state().activeBuyerIdValue(); }
    int activeStage() const { return buyers->state().activeStageValue(); }
    bool tapRow(qint64 buyerId) const {
        QQuickItem* row = nullptr;
        if (!QTest::qWaitFor([&] { return (row = rowItem(buyerId)) != nullptr; }, appearLimitMs))
            return false;
        return tree.clickAt(row);
    }
    void longPressRow(qint64 buyerId) const {
        QQuickItem* row = nullptr;
        QVERIFY(
            QTest::qWaitFor([&] { return (row = rowItem(buyerId)) != nullptr; }, appearLimitMs));
        const QPoint centre = settledCentre(row);
        QTest::mousePress(tree.window(), Qt::LeftButton, {}, centre);
        QElapsedTimer held;
        held.start();
        const int hold = QGuiApplication::styleHints()->mousePressAndHoldInterval() + 200;
        [[maybe_unused]] const bool done =
            QTest::qWaitFor([&] { return held.hasExpired(hold); }, hold + 1000);
        QTest::mouseRelease(tree.window(), Qt::LeftButton, {}, centre);
    }
    // The page's way back, as its header's arrow takes it.
    void popPage() const { QMetaObject::invokeMethod(tree.top(), "close"); }
    void screenshots(const QString& name) const {
        tree.screenshot(name + u".png"_s);
        AppTheme::instance().setDark(true);
        tree.screenshot(name + u"_dark.png"_s);
        AppTheme::instance().setDark(false);
    }
};

} // namespace

class PhoneInboxTest : public QObject {
    Q_OBJECT

private slots:
    // Each pause in seconds, each followed by a return to the app.
    void pausesRefreshOnlyAfterThirtySeconds_data() {
        QTest::addColumn<QList<int>>("pauses");
        QTest::addColumn<int>("refreshes");
        QTest::newRow("29 s") << QList<int>{29} << 0;
        QTest::newRow("30 s") << QList<int>{30} << 1;
        QTest::newRow("5 min: still one") << QList<int>{300} << 1;
        QTest::newRow("20 s twice: the count starts again") << QList<int>{20, 20} << 0;
        QTest::newRow("30 s twice") << QList<int>{30, 30} << 2;
    }
    void pausesRefreshOnlyAfterThirtySeconds() {
        QFETCH(QList<int>, pauses);
        QFETCH(int, refreshes);
        ManualClock clock;
        PauseRefresh pause(clock, false);
        QSignalSpy asked(&pause, &PauseRefresh::refreshRequested);
        for (const int seconds : pauses) {
            pause.lifecycleChanged(PauseRefresh::Paused);
            clock.advance(std::chrono::seconds(seconds));
            pause.lifecycleChanged(PauseRefresh::Other);
            pause.lifecycleChanged(PauseRefresh::Resumed);
            QCOMPARE(pause.pausedSeconds(), 0);
        }
        QCOMPARE(asked.count(), refreshes);
    }

    void lifecycleOfTheAppAndItsWindow_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("visibility");
        QTest::addColumn<int>("lifecycle");
        QTest::newRow("active") << int(Qt::ApplicationActive) << int(QWindow::Windowed)
                                << int(PauseRefresh::Resumed);
        QTest::newRow("another window in front")
            << int(Qt::ApplicationInactive) << int(QWindow::Windowed) << int(PauseRefresh::Other);
        QTest::newRow("minimised")
            << int(Qt::ApplicationInactive) << int(QWindow::Minimized) << int(PauseRefresh::Paused);
        QTest::newRow("hidden") << int(Qt::ApplicationHidden) << int(QWindow::Hidden)
                                << int(PauseRefresh::Paused);
        QTest::newRow("suspended")
            << int(Qt::ApplicationSuspended) << int(QWindow::Windowed) << int(PauseRefresh::Paused);
    }
    void lifecycleOfTheAppAndItsWindow() {
        QFETCH(int, state);
        QFETCH(int, visibility);
        QFETCH(int, lifecycle);
        QCOMPARE(int(PauseRefresh::lifecycleOf(Qt::ApplicationState(state),
                                               QWindow::Visibility(visibility))),
                 lifecycle);
    }

    // A tap opens the conversation as a page of its own; leaving it leaves none active.
    void aTapOpensTheConversationPage() {
        PhoneInbox inbox;
        QVERIFY(inbox.ready());
        QVERIFY(inbox.tree.shown(u"homeAppBar"_s));
        QVERIFY(!inbox.tree.shown(u"buyerActionsScreen"_s));
        inbox.screenshots(u"phone_inbox"_s);

        QVERIFY(inbox.tapRow(openBuyer));
        QTRY_VERIFY(inbox.pageOpenFor(openBuyer));
        QTRY_COMPARE(inbox.activeBuyer(), openBuyer);
        inbox.tree.screenshot(u"phone_inbox_conversation.png"_s);

        inbox.popPage();
        QTRY_COMPARE(inbox.tree.depth(), 1);
        QTRY_COMPARE(inbox.activeBuyer(), -1);
    }

    // An activated notification closes the open page and opens its own conversation, once: a
    // phone inbox made again later does not open it a second time.
    void aNotificationOpensItsConversationOnce() {
        PhoneInbox inbox;
        QVERIFY(inbox.ready());
        auto* notifications = inbox.tree.find<NotificationCubit>(u"notificationHolder"_s);
        QVERIFY(notifications);
        QVERIFY(inbox.tapRow(openBuyer));
        QTRY_VERIFY(inbox.pageOpenFor(openBuyer));

        notifications->onSelectNotification(otherBuyer, otherStore);
        QTRY_VERIFY(inbox.pageOpenFor(otherBuyer));
        QCOMPARE(inbox.tree.top()->property("storeId").toDouble(), double(otherStore));
        QTRY_COMPARE(inbox.activeBuyer(), otherBuyer);

        inbox.popPage();
        QTRY_COMPARE(inbox.activeBuyer(), -1);
        inbox.tree.resize(800, 820);
        QTRY_VERIFY(inbox.tree.shown(u"chatScreen"_s));
        inbox.tree.resize(500, 820);
        QTRY_VERIFY(inbox.tree.shown(u"chatMobileScreen"_s));
        QTRY_VERIFY(inbox.buyers->rows().count() > 0);
        QCOMPARE(inbox.tree.depth(), 1);
        QCOMPARE(inbox.activeBuyer(), -1);
    }

    // Widening the window with a conversation open, or a picker over it, takes the pages away
    // with the phone inbox: the desktop inbox starts again from its first page, and narrowing
    // again shows the phone inbox.
    void wideningTakesThePageAway_data() {
        QTest::addColumn<bool>("picker");
        QTest::newRow("conversation") << false;
        QTest::newRow("product picker over it") << true;
    }
    void wideningTakesThePageAway() {
        QFETCH(bool, picker);
        PhoneInbox inbox;
        QVERIFY(inbox.ready());
        QVERIFY(inbox.tapRow(openBuyer));
        QTRY_VERIFY(inbox.pageOpenFor(openBuyer));
        QTRY_COMPARE(inbox.activeBuyer(), openBuyer);
        if (picker) {
            QTRY_VERIFY(inbox.tree.shownItem(u"attachmentMenuButton"_s) &&
                        !inbox.tree.navigator()->property("busy").toBool());
            QVERIFY(inbox.tree.clickAt(inbox.tree.shownItem(u"attachmentMenuButton"_s)));
            QTRY_VERIFY(inbox.tree.shownItem(u"attachmentMenuProduct"_s));
            QVERIFY(inbox.tree.clickAt(inbox.tree.shownItem(u"attachmentMenuProduct"_s)));
            QTRY_VERIFY(inbox.tree.shown(u"commercePage"_s));
            QCOMPARE(inbox.tree.depth(), 3);
        }
        inbox.tree.resize(1000, 820);
        QTRY_COMPARE(inbox.tree.depth(), 1);
        QTRY_VERIFY(inbox.tree.shown(u"chatScreen"_s));
        QVERIFY(inbox.tree.shown(u"railChat"_s));
        QTRY_VERIFY(inbox.buyers->rows().count() > 0);
        inbox.tree.resize(500, 820);
        QTRY_VERIFY(inbox.tree.shown(u"chatMobileScreen"_s));
        QCOMPARE(inbox.tree.depth(), 1);
    }

    // A long press shows the row and its actions over the blurred list; a tap beside them
    // closes it. A closed conversation shows its row alone.
    void aLongPressOpensTheActionsOverlay() {
        PhoneInbox inbox;
        QVERIFY(inbox.ready());
        inbox.longPressRow(openBuyer);
        QTRY_COMPARE(inbox.activeStage(), 1);
        QTRY_VERIFY(inbox.tree.shown(u"overlayActionTag"_s));
        QVERIFY(inbox.tree.shown(u"buyerActionsRow"_s));
        QCOMPARE(inbox.tree.depth(), 1);
        inbox.screenshots(u"phone_inbox_actions"_s);

        QQuickItem* backdrop = inbox.tree.item(u"buyerActionsBackdrop"_s);
        QTest::mouseClick(inbox.tree.window(), Qt::LeftButton, {},
                          backdrop->mapToScene(QPointF(10, 10)).toPoint());
        QTRY_COMPARE(inbox.activeBuyer(), -1);
        QTRY_VERIFY(!inbox.tree.shown(u"buyerActionsScreen"_s));

        inbox.longPressRow(closedBuyer);
        QTRY_COMPARE(inbox.activeBuyer(), closedBuyer);
        QTRY_VERIFY(inbox.tree.shown(u"buyerActionsRow"_s));
        QVERIFY(!inbox.tree.shown(u"buyerActionsCard"_s));
        // A tap on a row while the overlay is open closes it instead of opening the row.
        QTest::mouseClick(inbox.tree.window(), Qt::LeftButton, {},
                          backdrop->mapToScene(QPointF(10, 10)).toPoint());
        QTRY_COMPARE(inbox.activeBuyer(), -1);
    }

    // The filter panel and the saved views rise as sheets over the phone inbox; a tap beside
    // the filter closes it unchanged, the views stay until their own close icon.
    void panelsOpenAsSheets() {
        PhoneInbox inbox;
        QVERIFY(inbox.ready());
        const qsizetype loads = inbox.world.backend.requestsTo(u"chat/session/list"_s).size();
        QVERIFY(inbox.tree.click(u"filterBuyersButton"_s));
        QTRY_VERIFY(inbox.tree.shown(u"filterChatContent"_s));
        inbox.screenshots(u"phone_inbox_filter"_s);
        QQuickItem* backdrop = inbox.tree.item(u"inboxPanelBackdrop"_s);
        QTest::mouseClick(inbox.tree.window(), Qt::LeftButton, {},
                          backdrop->mapToScene(QPointF(10, 10)).toPoint());
        QTRY_VERIFY(!inbox.tree.shown(u"inboxPanelSheet"_s));
        QCOMPARE(inbox.world.backend.requestsTo(u"chat/session/list"_s).size(), loads);

        QVERIFY(inbox.tree.click(u"actionsChatButton"_s));
        QTRY_VERIFY(inbox.tree.shown(u"actionsViews"_s));
        QVERIFY(inbox.tree.click(u"actionsViews"_s));
        QTRY_VERIFY(inbox.tree.shown(u"viewsScreen"_s));
        QTRY_VERIFY(inbox.tree.shown(u"viewMainList"_s));
        inbox.screenshots(u"phone_inbox_views"_s);
        QTest::mouseClick(inbox.tree.window(), Qt::LeftButton, {},
                          backdrop->mapToScene(QPointF(10, 10)).toPoint());
        QVERIFY(inbox.tree.shown(u"viewsScreen"_s));
        QVERIFY(inbox.tree.click(u"viewsClose"_s));
        QTRY_VERIFY(!inbox.tree.shown(u"inboxPanelSheet"_s));
    }

    // While conversations are picked to be read, the bottom bar is the read-all bar.
    void readAllTakesTheBottomBar() {
        PhoneInbox inbox;
        QVERIFY(inbox.ready());
        QVERIFY(inbox.tree.shown(u"bottomNavChat"_s));
        QVERIFY(inbox.tree.click(u"actionsChatButton"_s));
        QTRY_VERIFY(inbox.tree.shown(u"actionsReadAll"_s));
        QVERIFY(inbox.tree.click(u"actionsReadAll"_s));
        QTRY_VERIFY(inbox.tree.shown(u"bottomReadAll"_s));
        QVERIFY(!inbox.tree.shown(u"bottomNavChat"_s));
        inbox.tree.screenshot(u"phone_inbox_read_all.png"_s);
    }

    // A refused change leaves the overlay open with the server's reason.
    void aRefusedChangeKeepsTheOverlayOpen() {
        UserEntity agent = HomeWorld::seedUser();
        agent.roleId = 4;
        PhoneInbox inbox(agent);
        QVERIFY(inbox.ready());
        inbox.longPressRow(openBuyer);
        QTRY_VERIFY(inbox.tree.shown(u"overlayActionRemoveTag"_s));
        QVERIFY(inbox.tree.click(u"overlayActionRemoveTag"_s));
        QTRY_VERIFY(CustomToast::instance().message().contains(u"admin"_s));
        QCOMPARE(inbox.activeBuyer(), openBuyer);
        QCOMPARE(inbox.activeStage(), 1);
        QVERIFY(inbox.tree.shown(u"buyerActionsCard"_s));
    }

    // "Assign Me" from the overlay waits for the server, then closes the overlay.
    void assignMeClosesTheOverlayAfterTheReply() {
        PhoneInbox inbox;
        QVERIFY(inbox.ready());
        inbox.longPressRow(openBuyer);
        QTRY_VERIFY(inbox.tree.shown(u"overlayActionAssignMe"_s));
        const qsizetype before =
            inbox.world.backend.requestsTo(u"buyer/%1/set-tag"_s.arg(openBuyer)).size();
        QVERIFY(inbox.tree.click(u"overlayActionAssignMe"_s));
        QTRY_COMPARE(inbox.world.backend.requestsTo(u"buyer/%1/set-tag"_s.arg(openBuyer)).size(),
                     before + 1);
        QTRY_COMPARE(inbox.activeBuyer(), -1);
        QTRY_VERIFY(!inbox.tree.shown(u"buyerActionsScreen"_s));
    }
};

PELNARI_TEST(PhoneInboxTest)
#include "test_phone_inbox.moc"
