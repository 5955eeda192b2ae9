/*
 * Builds the app's window over a fake backend, steers it by item names and fails on a missing item
 * or a QML fault. The tests that open a window create a LogWatch first, then the world, then the
 * tree, so that messages from loading are recorded too. The home and settings tests wait for the
 * confirmed role before they press anything, because the expected areas depend on it. Toasts,
 * theme and open questions live in singletons that outlast a test, and cleanup resets them.
 */
#include "core/configs/qml/app_theme.h"
#include "feature/domain/account/account_helper.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "feature/presentation/widgets/dialogs/confirmation.h"
#include "feature/presentation/widgets/toast.h"
#include "home_world.h"
#include "injection/service_locator.h"
#include "log_watch.h"
#include "menu/settings_menu.h"
#include "onboarding_world.h"
#include "phone_tree.h"
#include "qml_plugin_imports.h"
#include "support/appear_limit.h"
#include "support/test_registry.h"
#include "tour_walk.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// These are compared with the user's roleId. homeFrame counts a role other than agent as full
// access.
constexpr qint64 superAdmin = 1;
constexpr qint64 agent = 4;

// The limits are exact: 420 gives 800, 1280 and even 1500 give 720, and 1701 gives 960. The limit
// of 600 is the one the tests use to choose the phone names.
int heightFor(int width) {
    return width < 600 ? 800 : (width > 1500 ? 960 : 720);
}

// Only the role differs from the seeded user. The id has to stay as it is, since confirmed() waits
// for user 101.
UserEntity userWithRole(qint64 role) {
    UserEntity user = HomeWorld::seedUser();
    user.roleId = role;
    return user;
}

// The home page as the app shows it, once the backend has confirmed the user: the menus
// follow the confirmed role.
bool confirmed(qint64 role) {
    // qWaitFor keeps the event loop running, so replies can arrive while this polls. After 15
    // seconds it returns false without failing the test, so callers wrap it in QVERIFY.
    return QTest::qWaitFor(
        [&] {
            // A user not yet known is an empty optional and counts as not confirmed, so it is
            // tested before its fields are read.
            const std::optional<UserEntity> user = di().get<AccountHelper>().user();
            return user && user->userId == 101 && user->roleId == role;
        },
        15000);
}

QString faultsOf(const LogWatch& log) {
    return log.faults().join(u"\n"_s);
}

} // namespace

// Every area of the home frame and the dialogs of its main buttons, the onboarding wizard of a
// new tenant and the settings in the dark theme, against the fake backend, photographed; a QML
// warning, binding loop, TypeError or ReferenceError anywhere on the way fails the tour.
class TourTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every data row, including one that a QVERIFY ended early, so a test that turned
    // the dark theme on need not turn it off itself.
    void cleanup() {
        CustomToast::instance().dismiss();
        Toast::instance().dismiss();
        AppTheme::instance().setDark(false);
        // A question left open by a failed step would cover the next window.
        if (Confirmation::instance().showing())
            Confirmation::instance().cancel();
    }

    // What fails the tour: QML and JavaScript faults, not the program's own notes.
    void logFaults_data() {
        // The message type travels as an int and is cast back in logFaults.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("category");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fault");
        QTest::newRow("binding loop")
            << int(QtWarningMsg) << "default"_ba
            << u"qrc:/qt/qml/A.qml:3:5: QML Loader: Binding loop detected for property"_s << true;
        QTest::newRow("type error") << int(QtWarningMsg) << "default"_ba
                                    << u"qrc:/qt/qml/A.qml:9: TypeError: Type error"_s << true;
        // A debug message gets past the severity check through its text alone: isFault looks for
        // the three signs before it looks at the kind.
        QTest::newRow("reference error, logged by js")
            << int(QtDebugMsg) << "js"_ba << u"ReferenceError: x is not defined"_s << true;
        // The text holds no sign and no file address here, so the category decides.
        QTest::newRow("qml warning")
            << int(QtWarningMsg) << "qml"_ba << u"Unable to assign"_s << true;
        // A warning by kind, but neither its category nor the start of its text points to QML, so
        // it does not count.
        QTest::newRow("program warning")
            << int(QtWarningMsg) << "pelnari.http"_ba << u"request failed: 500"_s << false;
        QTest::newRow("program note") << int(QtInfoMsg) << "pelnari.inbox"_ba
                                      << u"inbox first page: 25 conversations"_s << false;
    }
    void logFaults() {
        QFETCH(int, kind);
        QFETCH(QByteArray, category);
        QFETCH(QString, text);
        QFETCH(bool, fault);
        // isFault is static, so this needs no LogWatch and leaves the message handler alone.
        QCOMPARE(LogWatch::isFault(QtMsgType(kind), category.constData(), text), fault);
    }

    void homeFrame_data() {
        QTest::addColumn<qint64>("role");
        QTest::addColumn<int>("width");
        // Two roles by three widths make six rows, named like "agent 420".
        for (const auto& [role, name] : {std::pair{superAdmin, "super admin"}, {agent, "agent"}})
            for (const int width : {1701, 1280, 420})
                QTest::addRow("%s %d", name, width) << role << width;
    }
    void homeFrame() {
        QFETCH(qint64, role);
        QFETCH(int, width);
        // Locals are destroyed in reverse order: the tree goes first, then the world it talks to,
        // and the log last.
        const LogWatch log;
        HomeWorld world(userWithRole(role));
        PhoneTree tree = PhoneTree::load(width, heightFor(width));
        QVERIFY(tree.window());
        tree.addConfirmationHost();
        QVERIFY(confirmed(role));
        TourWalk walk(tree,
                      u"tour_%1_%2"_s.arg(role == agent ? u"agent"_s : u"admin"_s).arg(width));
        // The result is held back so that the log is checked first: a QML fault is then reported
        // instead of the missing item it may have caused. At width 420 with role 4 the call is
        // tourAreas(true, false), which gives the inbox and the quick replies.
        const bool walked = walk.walk(tourAreas(width < 600, role != agent));
        QVERIFY2(log.faults().isEmpty(), qPrintable(faultsOf(log)));
        QVERIFY2(walked, qPrintable(walk.failure));
    }

    // The wizard a new tenant meets: the introduction, then each step with its module's page.
    void onboardingWizard_data() {
        QTest::addColumn<int>("width");
        // One item for each page after the profile step, in the order the wizard shows them. The
        // two layouts name the same content differently.
        QTest::addColumn<QStringList>("contents");
        QTest::newRow("desktop") << 1280
                                 << QStringList{u"channelItem0"_s, u"quickReplyCard0"_s,
                                                u"autoReplyRow0"_s};
        QTest::newRow("phone") << 420
                               << QStringList{u"channelMobileItem0"_s, u"quickReplyRow0"_s,
                                              u"autoReplyCard0"_s};
    }
    void onboardingWizard() {
        QFETCH(int, width);
        QFETCH(QStringList, contents);
        const bool phone = width < 600;
        const LogWatch log;
        UserEntity user = HomeWorld::seedUser();
        user.isNewTenant = true;
        HomeWorld world(user);
        OnboardingTree tree = OnboardingTree::load(width, heightFor(width));
        QVERIFY(tree.window());
        const QString prefix = u"tour_onboarding_%1_"_s.arg(width);
        const QString start = phone ? u"onboardingMobileStart"_s : u"onboardingStart"_s;
        QTRY_VERIFY(tree.shown(start));
        tree.screenshot(prefix + u"introduction.png"_s);
        QVERIFY(tree.click(start));
        QTRY_VERIFY(tree.shown(u"onboardingProfileStep"_s));
        tree.screenshot(prefix + u"profile.png"_s);
        const QString next = phone ? u"onboardingMobileNext"_s : u"wizardNext"_s;
        // The press comes before the check, so contents[step] belongs to the page the press leads
        // to. On desktop, step 0 leaves the profile, expects channelItem0 and saves step1.png.
        for (qsizetype step = 0; step < contents.size(); ++step) {
            // The phone profile page saves with its own forward arrow.
            if (phone && step == 0)
                QVERIFY(tree.clickAt(tree.shownItem(u"editProfileForward"_s)));
            else
                QVERIFY(tree.click(next));
            QTRY_VERIFY2(tree.shownItem(contents[step]), qPrintable(contents[step]));
            tree.screenshot(prefix + u"step%1.png"_s.arg(step + 1));
        }
        QVERIFY2(log.faults().isEmpty(), qPrintable(faultsOf(log)));
    }

    // The settings area and each of its entries in the dark theme.
    void settingsInTheDarkTheme_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("desktop") << 1280;
        QTest::newRow("phone") << 420;
    }
    void settingsInTheDarkTheme() {
        QFETCH(int, width);
        const bool phone = width < 600;
        const LogWatch log;
        HomeWorld world;
        PhoneTree tree = PhoneTree::load(width, heightFor(width));
        QVERIFY(tree.window());
        QVERIFY(confirmed(superAdmin));
        // Switched after the window has loaded, so the tour also covers bindings that must follow
        // a theme change in a live window.
        AppTheme::instance().setDark(true);
        const QString prefix = u"tour_dark_%1"_s.arg(width);
        TourWalk walk(tree, prefix);
        const QList<TourArea> areas = tourAreas(phone, true);
        // The iterator points into areas, so that list has to stay alive until the walk below is
        // done.
        const auto settings = std::find_if(areas.begin(), areas.end(), [](const TourArea& area) {
            return area.name == u"settings"_s;
        });
        QVERIFY(settings != areas.end());
        QVERIFY2(walk.walk(*settings), qPrintable(walk.failure));
        // On phones each entry is a page of its own over the menu, with a way back.
        const QStringList phoneScreens{
            u"settingsChatMobileScreen"_s, u"settingRingtoneMobileScreen"_s,
            u"settingThemeMobileScreen"_s, u"settingEnvironmentMobileScreen"_s};
        // The entry's number is both the suffix of its menu item and its index in phoneScreens, so
        // that list has to follow the numbering: entry 0 is settingItem0 and
        // settingsChatMobileScreen.
        for (const QVariant& each : SettingsMenu::shownEntries()) {
            const int entry = each.toInt();
            const QString name = u"settingItem%1"_s.arg(entry);
            QVERIFY2(walk.press(name), qPrintable(walk.failure));
            const bool opened = QTest::qWaitFor(
                [&] {
                    return phone ? tree.shownItem(phoneScreens.value(entry)) != nullptr
                                 : tree.shownItem(name)->property("isSelected").toBool();
                },
                appearLimitMs);
            // Photographed before the check, because a failing QVERIFY2 leaves the test at once.
            if (!opened)
                tree.screenshot(u"%1_settings_failed.png"_s.arg(prefix));
            QVERIFY2(opened, qPrintable(name));
            tree.screenshot(u"%1_settings_%2.png"_s.arg(prefix).arg(entry));
            if (phone) {
                QVERIFY2(walk.press(u"settingsBack"_s), qPrintable(walk.failure));
                // The next entry is pressed in the menu below, so the page has to be gone first.
                QTRY_VERIFY(!tree.find(phoneScreens.value(entry)));
            }
        }
        QVERIFY2(log.faults().isEmpty(), qPrintable(faultsOf(log)));
    }
};

PELNARI_TEST(TourTest)
#include "test_tour.moc"
