import QtQuick
import Pelnari.SubMenu

// The notification sound, desktop: the bar, the heading and the ringtones below it.
SettingsWideScreen {
    objectName: "settingRingtoneScreen"
    heading: qsTrId("setting_ringtone_heading")

    RingtoneList { anchors.fill: parent }
}
