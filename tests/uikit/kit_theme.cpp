/*
 * Moves preferences to a private folder first, then sets the theme choice and the palette to the
 * same mode.
 */
#include "kit_theme.h"

#include "core/configs/app_theme_mode.h"
#include "core/configs/qml/app_theme.h"
#include "support/wait_for.h"
#include "ui_support/ui_test_env.h"

void useDarkTheme(bool dark) {
    useIsolatedSettings(); // the choice is stored as a preference
    awaitTask(
        AppThemeMode::instance().setTheme(dark ? ThemeSettingEnum::dark : ThemeSettingEnum::light));
    AppTheme::instance().setDark(dark);
}
