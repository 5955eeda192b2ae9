#include "core/configs/qml/theme_cubit.h"

#include "core/configs/app_theme_mode.h"
#include "core/utils/detached_task.h"

#include <QPointer>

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
    runDetached(applyTheme(value, updateFromSetting));
}

QCoro::Task<> ThemeCubit::applyTheme(ThemeSettingEnum setting, bool updateFromSetting) {
    QPointer<ThemeCubit> self(this);
    co_await AppThemeMode::instance().setTheme(setting);
    if (!self)
        co_return;
    emitState(ThemeState{updateFromSetting, AppThemeMode::instance().isDarkMode()});
}
