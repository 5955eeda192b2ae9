import QtQuick
import Pelnari.SubMenu

// Enter to send.
SettingsWritePage {
    objectName: "settingChatPage"
    mobileSource: Qt.resolvedUrl("SettingsChatMobileScreen.qml")
    wideSource: Qt.resolvedUrl("SettingChatScreen.qml")
}
