import QtQuick
import Pelnari.SubMenu

// The notification sound, phone: the app bar above the ringtones.
SettingsPhoneScreen {
    objectName: "settingRingtoneMobileScreen"
    title: qsTrId("menu_setting_ringtone")

    RingtoneList { anchors.fill: parent }
}
