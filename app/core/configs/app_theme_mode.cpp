/*
 * Turns the theme choice into one dark flag and passes that flag to the main window. initialize()
 * and setTheme() both record the choice, run mappingTheme() and only then give m_isDarkMode to the
 * window controller, which would otherwise receive the previous brightness. Listeners learn of a
 * change through darkModeChanged.
 */
#include "core/configs/app_theme_mode.h"

#include "core/configs/stored_preference.h"
#include "core/constants/preference_keys.h"
#include "core/platform/main_window_controller.h"
#include "core/platform/system_brightness.h"
#include "core/services/ui_context.h"

#include <QGuiApplication>

namespace {

// Compares exactly, so text that differs from an enum name only in case gives nullopt and the
// caller falls back to light.
std::optional<ThemeSettingEnum> settingNamed(const QString& name) {
    for (int i = 0; i < static_cast<int>(enumCount<ThemeSettingEnum>()); ++i) {
        ThemeSettingEnum value{};
        if (enumFromIndex(i, value) && enumName(value) == name)
            return value;
    }
    return std::nullopt;
}

} // namespace

AppThemeMode& AppThemeMode::instance() {
    static AppThemeMode mode;
    return mode;
}

QCoro::Task<> AppThemeMode::initialize() {
    const std::optional<QString> stored = readStoredPreference(PreferenceKeys::themeMode);
    if (!stored) {
        writeStoredPreference(PreferenceKeys::themeMode, enumName(ThemeSettingEnum::light));
        m_themeSetting = ThemeSettingEnum::light;
    } else {
        m_themeSetting = settingNamed(*stored).value_or(ThemeSettingEnum::light);
    }
    mappingTheme(m_themeSetting);
    co_await configureWindowDesktop();
}

QCoro::Task<> AppThemeMode::setTheme(ThemeSettingEnum setting) {
    writeStoredPreference(PreferenceKeys::themeMode, enumName(setting));
    m_themeSetting = setting;
    mappingTheme(setting);
    MainWindowController::instance().setTitleBarDark(m_isDarkMode);
    co_return;
}

QCoro::Task<> AppThemeMode::configureWindowDesktop() {
    MainWindowController& controller = MainWindowController::instance();
    WindowOptions options;
    options.center = true;
    options.minimumSize = QSize(800, 500);
    options.maximumSize = QSize(1920, 1080);
    options.fullScreen = false;
    // The host gives the product its display name.
    options.title = QGuiApplication::applicationDisplayName();
    // Options and title-bar brightness go to the controller ahead of the show request, so it
    // already holds both when asked to show.
    controller.setOptions(options);
    controller.setTitleBarDark(m_isDarkMode);
    controller.requestShow();
    co_return;
}

void AppThemeMode::mappingTheme(ThemeSettingEnum setting) {
    bool dark = false;
    switch (setting) {
    case ThemeSettingEnum::dark:
        dark = true;
        break;
    case ThemeSettingEnum::light:
        dark = false;
        break;
    case ThemeSettingEnum::system: {
        // Before the root navigator is mounted there is no window to ask: light.
        const UiContext& context = UiContext::instance();
        dark = context.isMounted() && platformPrefersDark(context.window());
        break;
    }
    }
    // The signal follows the flag, not the setting: moving from light to system while the platform
    // prefers light emits nothing. The flag starts false, so a first resolve to light is silent
    // too.
    if (dark == m_isDarkMode)
        return;
    m_isDarkMode = dark;
    emit darkModeChanged(dark);
}
