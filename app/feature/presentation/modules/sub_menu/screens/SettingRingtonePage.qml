import QtQuick
import Pelnari.SubMenu

// The notification sound: a tap on a ringtone previews and chooses it.
SettingsWritePage {
    objectName: "settingRingtonePage"
    mobileSource: Qt.resolvedUrl("SettingRingtoneMobileScreen.qml")
    wideSource: Qt.resolvedUrl("SettingRingtoneScreen.qml")
}
