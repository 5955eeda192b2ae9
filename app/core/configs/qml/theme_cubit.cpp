/*
 * Mirrors the dark flag of AppThemeMode into the state that pages bind to. Both getTheme and a
 * successful setTheme read the flag back from there; a failed change leaves the state alone and
 * shows an error toast.
 */
#include "core/configs/qml/theme_cubit.h"

#include "core/configs/app_theme_mode.h"
#include "core/constants/enums/theme_setting_enum.h"

ThemeCubit::ThemeCubit(QObject* parent)
    : Cubit(ThemeState{true, false}, parent) {
    getTheme();
}

void ThemeCubit::getTheme() {
    emitState(ThemeState{true, AppThemeMode::instance().isDarkMode()});
}

void ThemeCubit::setTheme(int setting, bool updateFromSetting) {
    ThemeSettingEnum value{};
    if (!enumFromIndex(setting, value)) {
        qWarning("unknown theme choice %d", setting);
        return;
    }
    request(
        AppThemeMode::instance().setTheme(value),
        [this, updateFromSetting] {
            // Read again because the system choice does not itself say light or dark.
            emitState(ThemeState{updateFromSetting, AppThemeMode::instance().isDarkMode()});
        },
        [this](const RequestFailure& failure) { emitEffect(Effect::toastError(failure.message)); });
}
