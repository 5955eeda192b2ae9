/*
 * Exercises the rules that turn a stored choice, the platform palette and a mounted root into one
 * process-wide dark flag, and checks who sees that flag: the title bar, the cubit's state, colours
 * and image paths. The tests share singletons and the application palette, so whatever one of them
 * sets would reach the next; cleanup() therefore goes back to a light palette and the light theme.
 * Theme changes made on AppThemeMode are awaited through runTask, so the checks after them see the
 * finished change.
 */
#include "core/configs/app_theme_mode.h"
#include "core/configs/color_constants.h"
#include "core/configs/qml/app_text_styles.h"
#include "core/configs/qml/theme_cubit.h"
#include "core/configs/stored_preference.h"
#include "core/constants/images_path.h"
#include "core/constants/preference_keys.h"
#include "core/platform/main_window_controller.h"
#include "core/services/ui_context.h"
#include "qml_plugin_imports.h"
#include "support/test_registry.h"
#include "ui_support/ui_test_env.h"

#include <QCoro/QCoroTask>
#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

// Runs the event loop until the task has finished: the callback sets the local flag, and
// QTRY_VERIFY processes events while it polls that flag. Without the wait the caller's next check
// could run before the change is complete.
void runTask(QCoro::Task<> task) {
    bool done = false;
    task.then([&done] { done = true; });
    QTRY_VERIFY(done);
}

// Brightness is expressed through two palette roles only: dark puts white text on a 0x20 grey
// window, light puts black text on white. The other roles keep their current values.
void setSystemDark(bool dark) {
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Window, dark ? QColor(0x20, 0x20, 0x20) : QColor(Qt::white));
    palette.setColor(QPalette::WindowText, dark ? QColor(Qt::white) : QColor(Qt::black));
    QGuiApplication::setPalette(palette);
}

} // namespace

class ThemeModeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useIsolatedSettings(); }
    // Runs after each test function and also after each data row, so a row never starts from the
    // theme of the row before it.
    void cleanup() {
        setSystemDark(false);
        runTask(AppThemeMode::instance().setTheme(ThemeSettingEnum::light));
    }

    // The stored choice at start: absent, a known name, or an unknown text.
    void initializeReadsTheStoredChoice_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("systemDark");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("setting");
        QTest::addColumn<QString>("storedAfter");
        // The setting travels through the table as an int and is cast back from the enum on
        // comparison, so rows and results are compared as plain numbers.
        const int light = static_cast<int>(ThemeSettingEnum::light);
        // An invalid QVariant means that no choice is stored. Here "light" must be written back,
        // while the unknown text in the last row is left as it was.
        QTest::newRow("absent: light is stored")
            << QVariant() << false << false << light << "light";
        QTest::newRow("dark") << QVariant("dark") << false << true
                              << static_cast<int>(ThemeSettingEnum::dark) << "dark";
        // The palette is dark, yet light is expected, because no root is mounted while this table
        // runs. The setting itself still reads as system.
        QTest::newRow("system on a dark machine starts light")
            << QVariant("system") << true << false << static_cast<int>(ThemeSettingEnum::system)
            << "system";
        QTest::newRow("unknown text: light, text kept")
            << QVariant("purple") << false << false << light << "purple";
    }
    void initializeReadsTheStoredChoice() {
        QFETCH(QVariant, stored);
        QFETCH(bool, systemDark);
        QFETCH(bool, dark);
        QFETCH(int, setting);
        QFETCH(QString, storedAfter);
        // The system row gives light only without a mounted root, so this precondition is checked
        // first.
        QVERIFY(!UiContext::instance().isMounted());
        // Starts from the opposite flag, so initialize() has to change it: a row that expects dark
        // begins light, and the others begin dark.
        runTask(AppThemeMode::instance().setTheme(dark ? ThemeSettingEnum::light
                                                       : ThemeSettingEnum::dark));
        // Must follow setTheme, which stores its own choice under the same key and would overwrite
        // the row's value.
        storePreference(PreferenceKeys::themeMode, stored);
        setSystemDark(systemDark);

        runTask(AppThemeMode::instance().initialize());

        QCOMPARE(AppThemeMode::instance().isDarkMode(), dark);
        QCOMPARE(static_cast<int>(AppThemeMode::instance().themeSetting()), setting);
        QCOMPARE(readStoredPreference(PreferenceKeys::themeMode), storedAfter);
        QCOMPARE(MainWindowController::instance().titleBarDark(), dark);
    }

    // With a mounted root, "system" follows the platform's brightness at that moment.
    void systemChoiceFollowsThePlatformOnceARootExists() {
        QWindow window;
        QObject navigator;
        UiContext::instance().mount(&navigator, &window);
        setSystemDark(true);
        runTask(AppThemeMode::instance().setTheme(ThemeSettingEnum::system));
        QVERIFY(AppThemeMode::instance().isDarkMode());
        QCOMPARE(readStoredPreference(PreferenceKeys::themeMode), QStringLiteral("system"));
        QVERIFY(MainWindowController::instance().titleBarDark());
        // A later change of the system brightness leaves the flag alone.
        setSystemDark(false);
        QVERIFY(AppThemeMode::instance().isDarkMode());
        // The context outlives this test, while window and navigator are locals. Leaving it
        // mounted would also break the unmounted precondition of the initialize test.
        UiContext::instance().unmount(&navigator);
    }

    void themeStateIsEmittedOnlyWhenTheDarkFlagChanges() {
        ThemeCubit cubit;
        QVERIFY(!cubit.state().isDarkMode);
        QSignalSpy spy(&cubit, &CubitBase::stateChanged);

        // "system" while the system is light and the theme is light: nothing new.
        cubit.setTheme(static_cast<int>(ThemeSettingEnum::system));
        QCOMPARE(spy.size(), 0);

        // The quick toggle carries updateFromSetting false.
        cubit.setTheme(static_cast<int>(ThemeSettingEnum::dark), false);
        QTRY_COMPARE(spy.size(), 1);
        QVERIFY(cubit.state().isDarkMode);
        QVERIFY(!cubit.state().updateFromSetting);

        // Compared with the call before, only updateFromSetting differs, true against false. The
        // count stays at 1, so that difference alone causes no emission.
        cubit.setTheme(static_cast<int>(ThemeSettingEnum::dark), true);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(readStoredPreference(PreferenceKeys::themeMode), QStringLiteral("dark"));

        // A new holder starts from the process-wide flag.
        ThemeCubit other;
        QVERIFY(other.state().isDarkMode);
    }

    void colourConstantsAndThemedPathsReadTheFlagAtEachCall() {
        QCOMPARE(ColorConstants::colorPrimaryBorder(), QColor::fromRgba(0xFFEFEFEF));
        // The suffix names the picture's own shade, not the theme: the light theme takes the _dark
        // file, and the dark theme below takes the _light one.
        QCOMPARE(ImagesPath::imagePelnariChat(),
                 QStringLiteral("assets/svg/img_pelnari_chat_dark.svg"));
        const TextStyleSpec grey = AppTextStyles::bodyTextSoftGrey();
        QCOMPARE(grey.color, QColor::fromRgba(0xFF666666));

        runTask(AppThemeMode::instance().setTheme(ThemeSettingEnum::dark));
        QCOMPARE(ColorConstants::colorPrimaryBorder(), QColor::fromRgba(0xFF28282C));
        // fromRgba keeps the alpha byte, here 0x40 or about a quarter opaque, so the comparison
        // covers transparency as well as colour.
        QCOMPARE(ColorConstants::bubbleOppositeMessage(), QColor::fromRgba(0x40CCCCCC));
        QCOMPARE(ImagesPath::imagePelnariChat(),
                 QStringLiteral("assets/svg/img_pelnari_chat_light.svg"));
        QCOMPARE(ImagesPath::iconTokopediaTiktok(),
                 QStringLiteral("assets/svg/img_tokopedia_tiktok_light.svg"));
        // Text styles are made once: the grey of the first use stays.
        QCOMPARE(AppTextStyles::bodyTextSoftGrey().color, QColor::fromRgba(0xFF666666));
    }
};

PELNARI_TEST(ThemeModeTest)

#include "test_theme_mode.moc"
