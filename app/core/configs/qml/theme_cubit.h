#pragma once

#include "core/abstract/cubit.h"
#include "core/configs/qml/theme_state.h"
#include "core/constants/enums/theme_setting_enum.h"

#include <QCoro/QCoroTask>
#include <QtQml/qqmlregistration.h>

// The state holder through which screens switch the theme. All instances read the one
// process-wide AppThemeMode.
class ThemeCubit : public Cubit<ThemeState> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ThemeState state READ state NOTIFY stateChanged)
public:
    explicit ThemeCubit(QObject* parent = nullptr);

    Q_INVOKABLE void getTheme();
    // `setting` is a ThemeSettingEnum position: 0 system, 1 light, 2 dark.
    Q_INVOKABLE void setTheme(int setting, bool updateFromSetting = true);
    QCoro::Task<> applyTheme(ThemeSettingEnum setting, bool updateFromSetting = true);
};
