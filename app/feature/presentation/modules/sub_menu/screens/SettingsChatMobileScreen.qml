import QtQuick
import Pelnari.Core
import Pelnari.SubMenu

// Enter to send, phone: the app bar "Message" above the switch; no toast after a save.
Item {
    id: screen
    objectName: "settingsChatMobileScreen"

    signal leave()

    SettingsAppBar {
        id: bar
        width: parent.width
        title: qsTrId("menu_setting_message")
        onBackRequested: screen.leave()
    }
    SettingChatBody {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.r(16)
        mobile: true
    }
}
