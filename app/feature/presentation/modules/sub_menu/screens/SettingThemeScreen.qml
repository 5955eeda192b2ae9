import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.SubMenu

// The theme, desktop: the bar, the heading and the three choices.
Item {
    id: screen
    objectName: "settingThemeScreen"

    signal leave()

    SettingsHeaderBar {
        id: bar
        width: parent.width
        onReturnRequested: screen.leave()
    }
    Column {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.r(20)
        spacing: Scaled.h(20)
        CustomText {
            width: parent.width
            text: qsTrId("setting_theme_heading")
            fontSize: Scaled.sp(16)
            font.weight: Font.DemiBold
        }
        ThemeList { width: parent.width }
    }
}
