#pragma once

#include "core/configs/qml/state_holder.h"
#include "core/configs/qml/theme_state.h"

// The state holder through which screens switch the theme. All instances read the one
// process-wide AppThemeMode; the app root owns the one that every page reaches as
// `ThemeCubit.state` / `ThemeCubit.setTheme(...)`.
class ThemeCubit : public PELNARI_CUBIT(ThemeState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(ThemeCubit, ThemeState)
public:
    explicit ThemeCubit(QObject* parent = nullptr);

    Q_INVOKABLE void getTheme();
    // `setting` is a ThemeSettingEnum position: 0 system, 1 light, 2 dark.
    Q_INVOKABLE void setTheme(int setting, bool updateFromSetting = true);
};
