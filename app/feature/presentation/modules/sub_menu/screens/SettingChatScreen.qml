import QtQuick
import Pelnari.SubMenu

// Enter to send, desktop: the bar with "Return" above the switch.
SettingsWideScreen {
    objectName: "settingChatScreen"

    SettingChatBody { width: parent.width }
}
