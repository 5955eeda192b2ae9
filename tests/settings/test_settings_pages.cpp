#include "core/configs/app_theme_mode.h"
#include "core/configs/qml/app_theme.h"
#include "core/configs/stored_preference.h"
#include "core/constants/enums/theme_setting_enum.h"
#include "core/constants/preference_keys.h"
#include "cubits/menu_user/menu_user_cubit.h"
#include "cubits/settings/settings_cubit.h"
#include "cubits/update_settings/update_settings_cubit.h"
#include "feature/data/local/local_data_source.h"
#include "feature/domain/account/account_helper.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "home_tree.h"
#include "home_world.h"
#include "injection/service_locator.h"
#include "menu/settings_menu.h"
#include "qml_plugin_imports.h"
#include "support/posted_events.h"
#include "support/recording_notifier.h"
#include "support/test_registry.h"
#include "support/wait_for.h"
#include "ui_support/ui_test_env.h"

#include <QJsonDocument>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A menu entry is made with the menu, which can come a moment after the page.
bool isSelected(const QmlTree& tree, const char* name) {
    QQuickItem* item = tree.item(QString::fromLatin1(name));
    return item && item->property("isSelected").toBool();
}

// The settings page alone in a window, with the signed-in user's settings holder above it,
// the way the phone drawer opens it.
struct SettingsPageTree : QmlTree {
    static SettingsPageTree load(int width, int height) {
        SettingsPageTree tree;
        loadInto(tree, QByteArrayLiteral(R"(
import QtQuick
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
import Pelnari.SubMenu
Window {
    id: window
    visible: true
    color: AppTheme.colors.scaffoldBackgroundColor
    AppRoot { window: window }
    AppLocale { languageCode: "in" }
    ThemeCubit { objectName: "themeHolder" }
    SettingsCubit { id: settings; objectName: "settingsHolder"; Component.onCompleted: getSettings() }
    SettingsPage { anchors.fill: parent; settings: settings }
    CustomToastHost { anchors.fill: parent }
}
)"),
                 u"qrc:/settings_test/Tree.qml"_s, width, height);
        return tree;
    }
};

// The home page as the first page of a root navigator, the way the app shows it, so that the
// phone drawer can open the settings on top of it.
struct NavigatorTree : QmlTree {
    static NavigatorTree load(int width, int height) {
        NavigatorTree tree;
        loadInto(tree, QByteArrayLiteral(R"(
import QtQuick
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
Window {
    id: window
    visible: true
    color: AppTheme.colors.scaffoldBackgroundColor
    AppRoot { window: window; navigator: navigator }
    AppLocale { languageCode: "in" }
    ThemeCubit { objectName: "themeHolder" }
    T.StackView {
        id: navigator
        objectName: "rootNavigator"
        anchors.fill: parent
        initialItem: "qrc:/qt/qml/Pelnari/Home/screens/HomePage.qml"
    }
    CustomToastHost { anchors.fill: parent }
}
)"),
                 u"qrc:/settings_test/NavigatorTree.qml"_s, width, height);
        return tree;
    }
};

RecordingSoundPlayer& player() {
    return static_cast<RecordingSoundPlayer&>(di().get<SoundPlayer>());
}

} // namespace

class SettingsPagesTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { AppTheme::instance().setDark(false); }

    void theMenuOffersTheEnvironmentOnlyToDeveloperBuilds() {
        QCOMPARE(SettingsMenu::entries(false), (QList<int>{0, 1, 2}));
        QCOMPARE(SettingsMenu::entries(true), (QList<int>{0, 1, 2, 3}));
    }

    // The frame's settings area: "Pesan" first with its page, a change of the switch saved
    // and announced, another entry replacing the page, "Kembali" back to the inbox and a
    // fresh start on "Pesan" the next time.
    void desktopSettingsArea() {
        HomeWorld world;
        HomeTree tree = HomeTree::load(1280, 720);
        auto* menu = tree.find<MenuUserCubit>("menuUserHolder");
        QVERIFY(menu);
        QVERIFY(!tree.find("settingsScreen"));
        menu->selectMenu(MenuUserCubit::Settings);
        QTRY_VERIFY(tree.shown("settingsScreen"));
        QTRY_VERIFY(tree.shown("settingChatScreen"));
        QCOMPARE(tree.text("settingsTitle"), u"Pengaturan"_s);
        QTRY_VERIFY(isSelected(tree, "settingItem0"));

        QVERIFY(tree.click("settingChatSwitch"));
        QTRY_COMPARE(tree.text("toastText"),
                     u"Kirim pesan dengan tombol Enter berhasil diaktifkan"_s);
        QCOMPARE(awaitTask(world.local().getSettings())->enterToSendMessage, true);
        QCOMPARE(di().get<AccountHelper>().settings()->enterToSendMessage, true);
        QTRY_VERIFY(tree.find<SettingsCubit>("settingsHolder")->state().enterToSend());
        QVERIFY(tree.screenshot(u"settings_chat.png"_s).size() > 0);

        QVERIFY(tree.click("settingItem2"));
        QTRY_VERIFY(tree.shown("settingThemeScreen"));
        QVERIFY(!tree.find("settingChatScreen"));
        QTRY_VERIFY(isSelected(tree, "settingItem2"));

        QVERIFY(tree.click("settingItem1"));
        QTRY_VERIFY(tree.shown("ringtoneItem2"));
        player().calls.clear();
        QVERIFY(tree.click("ringtoneItem2"));
        QCOMPARE(player().calls, (QStringList{u"stop"_s, u"play:sounds/sound_2.wav"_s}));
        QTRY_COMPARE(awaitTask(world.local().getSettings())->ringtone, u"sound_2"_s);
        QCOMPARE(world.backend.requestsTo(u"user/setting/ringtone"_s).size(), 1);

        QVERIFY(tree.click("settingsReturn"));
        QTRY_COMPARE(menu->state().menu, int(MenuUserCubit::Chat));
        QTRY_VERIFY(!tree.find("settingsScreen"));
        QCOMPARE(player().calls.last(), u"stop"_s);
        menu->selectMenu(MenuUserCubit::Settings);
        QTRY_VERIFY(tree.shown("settingChatScreen"));
        QTRY_VERIFY(isSelected(tree, "settingItem0"));
    }

    // "Gelap" chosen and the page left at once, by another settings entry or the phone's back
    // arrow: the dark theme is applied and kept all the same.
    void themeChosenJustBeforeLeavingIsApplied_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("desktop") << 1280;
        QTest::newRow("phone") << 400;
    }
    void themeChosenJustBeforeLeavingIsApplied() {
        QFETCH(int, width);
        const bool phone = width < 600;
        useIsolatedSettings();
        HomeWorld world;
        SettingsPageTree tree = SettingsPageTree::load(width, phone ? 760 : 720);
        QTRY_VERIFY(tree.shown(phone ? "settingsMobileScreen" : "settingsScreen"));
        QVERIFY(tree.click("settingItem2"));
        QTRY_VERIFY(tree.shown(phone ? "settingThemeMobileScreen" : "settingThemeScreen"));
        QTRY_VERIFY(tree.shown("themeItem2"));

        QVERIFY(tree.click("themeItem2"));
        if (phone)
            QVERIFY(tree.clickAt(tree.shownItem("settingsBack")));
        else
            QVERIFY(tree.click("settingItem0"));
        QTRY_VERIFY(!tree.find(phone ? "settingThemeMobileScreen" : "settingThemeScreen"));

        QTRY_VERIFY(AppThemeMode::instance().isDarkMode());
        QCOMPARE(readStoredPreference(PreferenceKeys::themeMode), u"dark"_s);
        awaitTask(AppThemeMode::instance().setTheme(ThemeSettingEnum::light));
    }

    // Every settings page at desktop width, light and dark.
    void desktopScreenshots() {
        HomeWorld world;
        HomeTree tree = HomeTree::load(1280, 720);
        tree.find<MenuUserCubit>("menuUserHolder")->selectMenu(MenuUserCubit::Settings);
        QTRY_VERIFY(tree.shown("settingChatScreen"));
        const QStringList pages{u"chat"_s, u"ringtone"_s, u"theme"_s, u"environment"_s};
        for (const bool dark : {false, true}) {
            AppTheme::instance().setDark(dark);
            for (const int entry : SettingsMenu::entries()) {
                QVERIFY(tree.click(u"settingItem%1"_s.arg(entry)));
                if (entry == 3) {
                    QVERIFY(tree.click("environmentItem3"));
                    QTRY_VERIFY(tree.shown("environmentUrl"));
                }
                tree.screenshot(
                    u"settings_%1%2.png"_s.arg(pages[entry], dark ? u"_dark"_s : QString()));
            }
        }
    }

    // The drawer's "Pengaturan" opens the settings over the home page with the user's own
    // settings; the menu's back arrow returns to the home page.
    void phoneDrawerOpensTheSettings() {
        HomeWorld world;
        NavigatorTree tree = NavigatorTree::load(400, 760);
        QTRY_VERIFY(tree.shown("homeAppBarMenu"));
        QVERIFY(tree.click("homeAppBarMenu"));
        // Clicked once it has fully opened, not while it slides in.
        QTRY_VERIFY(tree.find("mobileDrawer")->property("opened").toBool());
        QVERIFY(tree.click("drawerSettings"));
        QTRY_VERIFY(tree.shown("settingsMobileScreen"));
        QTRY_VERIFY(!tree.find("mobileDrawer")->property("visible").toBool());
        QVERIFY(tree.click("settingItem0"));
        QTRY_VERIFY(tree.shown("settingChatSwitch"));
        QCOMPARE(tree.find("updateSettingsHolder")->property("settings").value<QObject*>(),
                 tree.find("settingsHolder"));
        QVERIFY(tree.clickAt(tree.shownItem("settingsBack")));
        QTRY_VERIFY(tree.shown("settingItem0"));
        QVERIFY(tree.clickAt(tree.shownItem("settingsBack")));
        QTRY_COMPARE(tree.find("rootNavigator")->property("depth").toInt(), 1);
        QTRY_VERIFY(tree.shown("homeAppBarMenu"));
    }

    // The phone layout: the menu list, an entry's page on top and back again, light and dark.
    void phonePages() {
        HomeWorld world;
        SettingsPageTree tree = SettingsPageTree::load(400, 760);
        QTRY_VERIFY(tree.shown("settingsMobileScreen"));
        QCOMPARE(tree.text("settingsAppBarTitle"), u"Pengaturan"_s);
        const QStringList pages{u"chat"_s, u"ringtone"_s, u"theme"_s, u"environment"_s};
        const QStringList screens{u"settingsChatMobileScreen"_s, u"settingRingtoneMobileScreen"_s,
                                  u"settingThemeMobileScreen"_s,
                                  u"settingEnvironmentMobileScreen"_s};
        for (const bool dark : {false, true}) {
            AppTheme::instance().setDark(dark);
            const QString suffix = dark ? u"_dark"_s : QString();
            tree.screenshot(u"settings_phone_menu%1.png"_s.arg(suffix));
            for (const int entry : SettingsMenu::entries()) {
                QVERIFY(tree.click(u"settingItem%1"_s.arg(entry)));
                QTRY_VERIFY(tree.shown(screens[entry]));
                if (entry == 3) {
                    QVERIFY(tree.click("environmentItem3"));
                    QTRY_VERIFY(tree.shown("environmentUrl"));
                }
                tree.screenshot(u"settings_phone_%1%2.png"_s.arg(pages[entry], suffix));
                QQuickItem* back = tree.shownItem("settingsBack");
                QVERIFY(back);
                QVERIFY(tree.clickAt(back));
                QTRY_COMPARE(tree.find("settingsStack")->property("depth").toInt(), 0);
                QTRY_VERIFY2(!tree.find(screens[entry]), qPrintable(screens[entry]));
            }
        }
        // The phone page saves without a toast: none comes up from the switch until the save
        // has ended, which is when the desktop page shows its one. The switch starts from what
        // earlier tests stored, and a toast of theirs may still be on its way out.
        QVERIFY(tree.click("settingItem0"));
        QTRY_VERIFY(tree.shown("settingChatSwitch"));
        auto* update = tree.find<UpdateSettingsCubit>(u"updateSettingsHolder"_s);
        QVERIFY(update);
        const bool switched = !update->state().enterToSend;
        QStringList toasts;
        QObject::connect(&CustomToast::instance(), &CustomToast::toastChanged, update, [&toasts] {
            if (CustomToast::instance().showing())
                toasts.append(CustomToast::instance().message());
        });
        QVERIFY(tree.click("settingChatSwitch"));
        QTRY_COMPARE(update->state().kind, int(UpdateSettingsState::success));
        QVERIFY(postedEventsDelivered());
        QCOMPARE(awaitTask(world.local().getSettings())->enterToSendMessage, switched);
        QCOMPARE(toasts, QStringList());
    }
};

PELNARI_TEST(SettingsPagesTest)

#include "test_settings_pages.moc"
