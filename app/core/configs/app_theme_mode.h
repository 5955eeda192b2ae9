#pragma once

#include "core/constants/enums/theme_setting_enum.h"

#include <QCoro/QCoroTask>
#include <QObject>

// The process-wide theme choice and the dark flag that it resolves to. Start-up reads the
// stored choice and configures the main window; the theme state holders change it.
class AppThemeMode : public QObject {
    Q_OBJECT
public:
    static AppThemeMode& instance();

    bool isDarkMode() const { return m_isDarkMode; }
    ThemeSettingEnum themeSetting() const { return m_themeSetting; }

    // Reads "themeMode" (absent: stores "light"; unknown text: light, text kept), resolves
    // the dark flag and configures the window; showing it continues on its own.
    QCoro::Task<> initialize();
    // Stores the choice, resolves it again and sets the title-bar brightness.
    QCoro::Task<> setTheme(ThemeSettingEnum setting);
    QCoro::Task<> configureWindowDesktop();

signals:
    void darkModeChanged(bool isDarkMode);

private:
    void mappingTheme(ThemeSettingEnum setting);

    bool m_isDarkMode = false;
    ThemeSettingEnum m_themeSetting = ThemeSettingEnum::light;
};

// The same object under its short name.
inline AppThemeMode& themeMode() {
    return AppThemeMode::instance();
}
