#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The theme in force as the theme state holder announces it. Equal when the dark flag
// agrees: a change that keeps the flag emits nothing.
struct ThemeState {
    Q_GADGET
    QML_VALUE_TYPE(themeState)
    Q_PROPERTY(bool updateFromSetting MEMBER updateFromSetting)
    Q_PROPERTY(bool isDarkMode MEMBER isDarkMode)
public:
    bool updateFromSetting = true;
    bool isDarkMode = false;

    bool operator==(const ThemeState& other) const { return isDarkMode == other.isDarkMode; }
};
