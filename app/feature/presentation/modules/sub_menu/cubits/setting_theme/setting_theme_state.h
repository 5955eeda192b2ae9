#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The theme choice a theme page marks (a ThemeSettingEnum position: 0 system, 1 light,
// 2 dark).
struct SettingThemeState {
    Q_GADGET
    QML_VALUE_TYPE(settingThemeState)
    Q_PROPERTY(int selected MEMBER selected)
public:
    int selected = 1;

    bool operator==(const SettingThemeState&) const = default;
};
