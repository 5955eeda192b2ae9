import QtQuick
import Pelnari.SubMenu

// The theme, desktop: the bar, the heading and the three choices.
SettingsWideScreen {
    objectName: "settingThemeScreen"
    heading: qsTrId("setting_theme_heading")

    ThemeList { width: parent.width }
}
