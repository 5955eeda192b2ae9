import QtQuick
import Pelnari.SubMenu

// The theme, phone: the app bar above the three choices.
SettingsPhoneScreen {
    objectName: "settingThemeMobileScreen"
    title: qsTrId("setting_theme_title")

    ThemeList { width: parent.width }
}
