import QtQuick
import Pelnari.Core
import Pelnari.SubMenu

// Enter to send, desktop: the bar with "Return" above the switch.
Item {
    id: screen
    objectName: "settingChatScreen"

    signal leave()

    SettingsHeaderBar {
        id: bar
        width: parent.width
        onReturnRequested: screen.leave()
    }
    SettingChatBody {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.r(20)
    }
}
