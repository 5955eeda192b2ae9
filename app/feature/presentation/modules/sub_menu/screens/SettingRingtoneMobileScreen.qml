import QtQuick
import Pelnari.Core
import Pelnari.SubMenu

// The notification sound, phone: the app bar above the ringtones.
Item {
    id: screen
    objectName: "settingRingtoneMobileScreen"

    signal leave()

    SettingsAppBar {
        id: bar
        width: parent.width
        title: qsTrId("menu_setting_ringtone")
        onBackRequested: screen.leave()
    }
    RingtoneList {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Scaled.r(16)
        anchors.rightMargin: Scaled.r(16)
    }
}
