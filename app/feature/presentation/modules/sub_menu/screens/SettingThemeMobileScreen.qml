import QtQuick
import Pelnari.Core
import Pelnari.SubMenu

// The theme, phone: the app bar above the three choices.
Item {
    id: screen
    objectName: "settingThemeMobileScreen"

    signal leave()

    SettingsAppBar {
        id: bar
        width: parent.width
        title: qsTrId("setting_theme_title")
        onBackRequested: screen.leave()
    }
    ThemeList {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Scaled.r(16)
        anchors.rightMargin: Scaled.r(16)
    }
}
