import QtQuick
import Pelnari.Core
import Pelnari.SubMenu

// Enter to send, phone: the app bar "Message" above the switch; no toast after a save.
SettingsPhoneScreen {
    objectName: "settingsChatMobileScreen"
    title: qsTrId("menu_setting_message")

    SettingChatBody {
        y: Scaled.r(16)
        width: parent.width
        mobile: true
    }
}
