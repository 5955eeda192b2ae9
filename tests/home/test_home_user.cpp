/*
 * Loads the home screen at desktop or phone width over a fake backend and works it as a user
 * would, finding items by object name, clicking them and reading their properties. The HomeWorld
 * comes before the HomeTree, because the screen starts sending requests as soon as it is loaded.
 * Popups open and close over time, so the tests wait on their state before going on. The theme and
 * the toast are shared by the whole process and are put back after each test.
 */
#include "core/configs/qml/app_theme.h"
#include "core/configs/qml/holder_scope.h"
#include "cubits/agents_buyer/agents_buyer_cubit.h"
#include "cubits/groups_buyer/groups_buyer_cubit.h"
#include "cubits/menu_user/menu_user_cubit.h"
#include "cubits/notification/notification_cubit.h"
#include "cubits/stickers/stickers_cubit.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "home_tree.h"
#include "home_world.h"
#include "support/test_registry.h"

#include <QColor>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Changes the record on the backend only. The screen learns the new name when it next verifies the
// user.
void renameOnBackend(HomeWorld& world, const QString& name) {
    world.backend.world().userByEmail(seedEmail())->insert(u"name"_s, name);
}

// Counts by the start of the path, so requests to different sticker endpoints add up to one
// number.
qsizetype stickerRequests(const HomeWorld& world) {
    qsizetype count = 0;
    for (const RecordedRequest& request : world.backend.requests())
        count += request.path.startsWith(u"sticker"_s) ? 1 : 0;
    return count;
}

// The contrast of two colours as screen-reading guides measure it: 1 for equal colours, 21
// for black on white.
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& colour) {
        // Turns a stored channel value from 0 to 1 into linear light: a short straight part near
        // black, a power curve above it. A half-bright 0.5 comes out as about 0.214.
        const auto channel = [](double value) {
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
               0.0722 * channel(colour.blueF());
    };
    // The lighter colour goes above the line, so the order of the arguments does not matter. The
    // added 0.05 keeps the divisor above zero: white on black is (1 + 0.05) / (0 + 0.05) = 21.
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

qsizetype verifications(const HomeWorld& world) {
    return world.backend.requestsTo(u"auth/verify"_s).size();
}

} // namespace

// The user the frame shows as the backend confirms it, the holders made only when a screen
// asks, and an activated notification clearing what lies above the inbox.
class HomeUserTest : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this after every test and row, also after a failed one, so a dark theme or an
    // open toast does not leak into the next.
    void cleanup() {
        CustomToast::instance().dismiss();
        AppTheme::instance().setDark(false);
    }

    // The frame checks the user once; the avatar menu and the phone drawer check again as they
    // open and show the confirmed user. A failed check keeps what is shown.
    void menusShowTheConfirmedUser_data() {
        // Both layouts go through the same steps; a row only names the width, the button, the
        // popup it opens and the label that shows the user's name.
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("popup");
        QTest::addColumn<QString>("name");
        QTest::newRow("desktop avatar menu")
            << 1280 << u"avatarMenuButton"_s << u"avatarMenu"_s << u"profileCardName"_s;
        QTest::newRow("phone drawer")
            << 420 << u"homeAppBarMenu"_s << u"mobileDrawer"_s << u"drawerName"_s;
    }
    void menusShowTheConfirmedUser() {
        QFETCH(int, width);
        QFETCH(QString, opener);
        QFETCH(QString, popup);
        QFETCH(QString, name);
        HomeWorld world;
        HomeTree tree = HomeTree::load(width);
        // The rename has to wait for the frame's own check. Otherwise that first check could
        // already bring the new name, and the one made on opening would prove nothing.
        QTRY_COMPARE(verifications(world), 1);
        renameOnBackend(world, u"Dewi Lestari Putri"_s);

        QTRY_VERIFY(tree.shown(opener));
        QVERIFY(tree.click(opener));
        QTRY_VERIFY(tree.find(popup)->property("opened").toBool());
        QTRY_COMPARE(verifications(world), 2);
        QTRY_COMPARE(tree.text(name), u"Dewi Lestari Putri"_s);

        // The popup must be fully gone before the next click, or its old opened state could
        // satisfy the wait below.
        QMetaObject::invokeMethod(tree.find(popup), "close");
        QTRY_VERIFY(!tree.find(popup)->property("visible").toBool());
        // The third check fails. The name must stay the one confirmed by the second, neither blank
        // nor the name from before the rename.
        world.backend.injectFault("GET", u"auth/verify"_s, FakeFault::withStatus(500));
        QVERIFY(tree.click(opener));
        QTRY_COMPARE(verifications(world), 3);
        QTRY_VERIFY(tree.find(popup)->property("opened").toBool());
        QCOMPARE(tree.text(name), u"Dewi Lestari Putri"_s);
    }

    // At phone width a long name ends in an ellipsis inside the drawer's card.
    void aLongNameEndsInsideTheDrawerCard() {
        const QString longName = u"Dewi Lestari Putri Kusumawardhani Sastrowardoyo Ningrat"_s;
        UserEntity user = HomeWorld::seedUser();
        user.name = longName;
        HomeWorld world(user);
        HomeTree tree = HomeTree::load(420);
        QTRY_VERIFY(tree.shown("homeAppBarMenu"));
        QVERIFY(tree.click("homeAppBarMenu"));
        QTRY_VERIFY(tree.find("mobileDrawer")->property("opened").toBool());
        // The label's text property keeps the whole name even when it is drawn with an ellipsis,
        // so the cut is checked through "truncated" below.
        QTRY_COMPARE(tree.text("drawerName"), longName);
        QQuickItem* name = tree.item("drawerName");
        QQuickItem* card = tree.item("drawerUserCard");
        QVERIFY(name && card);
        QVERIFY(name->property("truncated").toBool());
        // The label's position is relative to its own parent. Mapped into the card, its edges can
        // be compared directly with 0 and the card's width.
        const QRectF inCard =
            name->mapRectToItem(card, QRectF(0, 0, name->width(), name->height()));
        QVERIFY2(inCard.left() >= 0 && inCard.right() <= card->width(),
                 qPrintable(u"name %1..%2 in a card %3 wide"_s.arg(inCard.left())
                                .arg(inCard.right())
                                .arg(card->width())));
        tree.screenshot(u"home_drawer_long_name.png"_s);
        // The pictures are taken after the checks, one in each theme; cleanup() brings the light
        // theme back.
        AppTheme::instance().setDark(true);
        tree.screenshot(u"home_drawer_long_name_dark.png"_s);
    }

    // A user without groups reads "Tidak ada grup" on the avatar menu's card in either theme.
    void theNoGroupLineReadsOnTheAvatarMenu_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void theNoGroupLineReadsOnTheAvatarMenu() {
        QFETCH(bool, dark);
        UserEntity user = HomeWorld::seedUser();
        user.groups = QList<GroupEntity>{};
        HomeWorld world(user);
        HomeTree tree = HomeTree::load(1280);
        // Set before the menu is opened, so that the colours read below belong to the row's theme.
        AppTheme::instance().setDark(dark);
        QTRY_VERIFY(tree.shown("avatarMenuButton"));
        QVERIFY(tree.click("avatarMenuButton"));
        QTRY_VERIFY(tree.find("avatarMenu")->property("opened").toBool());
        QTRY_VERIFY(tree.shown("profileNoGroup"));
        QCOMPARE(tree.text("profileNoGroup"), u"Tidak ada grup"_s);

        const QColor text = tree.find("profileNoGroup")->property("color").value<QColor>();
        // A popup's background is an object, not a colour, so the colour is read from that
        // object's own property. It may be absent, hence the check before use.
        const auto* card = tree.find("avatarMenu")->property("background").value<QObject*>();
        QVERIFY(card);
        const QColor background = card->property("color").value<QColor>();
        // The ratio runs from 1 for equal colours to 21. On failure the message names both
        // colours, so the pair can be found in the theme.
        QVERIFY2(contrast(text, background) >= 4.5,
                 qPrintable(u"%1 on %2"_s.arg(text.name(), background.name())));
        tree.screenshot(dark ? u"home_user_menu_no_group_dark.png"_s
                             : u"home_user_menu_no_group.png"_s);
    }

    // Agents, groups and stickers are made when first asked for, once, inside the page.
    void sharedHoldersAreMadeWhenAskedFor() {
        HomeWorld world;
        HomeTree tree = HomeTree::load(1280);
        QTRY_VERIFY(tree.shown("homeScreen"));
        // A missing object and a sticker count of 0 together show that loading the page neither
        // makes the holder nor fetches for it.
        QVERIFY(!tree.find("stickersHolder"));
        QCOMPARE(stickerRequests(world), 0);

        QQuickItem* inside = tree.item("homeScreenBody");
        // The first request makes the holder and places it in the page's tree, where it is found
        // by name. The second must return the same pointer.
        auto* stickers = providedHolder<StickersCubit>(inside);
        QVERIFY(stickers);
        QCOMPARE(tree.find("stickersHolder"), stickers);
        QCOMPARE(providedHolder<StickersCubit>(inside), stickers);
        // One holder sends two sticker requests. A second holder made by the repeated lookup would
        // send its own and push the count higher.
        QTRY_COMPARE(stickerRequests(world), 2);
        QVERIFY(providedHolder<AgentsBuyerCubit>(inside));
        QVERIFY(providedHolder<GroupsBuyerCubit>(inside));
    }

    // Activating a notification closes the menus and dialogs that are open and returns to
    // the inbox.
    void activationClosesWhatIsOpen() {
        HomeWorld world;
        HomeTree tree = HomeTree::load(1280);
        // The test goes on once the frame has its event stream open, so start-up does not
        // interfere with the popups opened next.
        QTRY_COMPARE(world.backend.eventStreams().openCount(), 1);
        auto* menu = tree.find<MenuUserCubit>("menuUserHolder");
        QVERIFY(tree.click("avatarMenuButton"));
        QTRY_VERIFY(tree.find("avatarMenu")->property("opened").toBool());
        // Opened through its method, so that a menu and a dialog are up at the same time and both
        // have to be closed.
        QMetaObject::invokeMethod(tree.find("welcomeDialog"), "open");
        QTRY_VERIFY(tree.find("welcomeDialog")->property("visible").toBool());
        // Leaves the inbox first; otherwise the return to chat checked below would hold without
        // anything having happened.
        menu->selectMenu(MenuUserCubit::Settings);

        // Calls the holder directly, so no system notification has to be shown and clicked.
        tree.find<NotificationCubit>("notificationHolder")->onSelectNotification(90002, 7001);
        // Waits on "visible" and not on "opened", which already turns false when the closing
        // starts.
        QTRY_VERIFY(!tree.find("avatarMenu")->property("visible").toBool());
        QTRY_VERIFY(!tree.find("welcomeDialog")->property("visible").toBool());
        QCOMPARE(menu->state().menu, int(MenuUserEnum::chat));
        QTRY_VERIFY(tree.shown("homeScreenBody"));
    }
};

PELNARI_TEST(HomeUserTest)
#include "test_home_user.moc"
