import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.SubMenu

// The notification sound, desktop: the bar, the heading and the ringtones below it.
Item {
    id: screen
    objectName: "settingRingtoneScreen"

    signal leave()

    SettingsHeaderBar {
        id: bar
        width: parent.width
        onReturnRequested: screen.leave()
    }
    CustomText {
        id: heading
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.r(20)
        text: qsTrId("setting_ringtone_heading")
        fontSize: Scaled.sp(16)
        font.weight: Font.DemiBold
    }
    RingtoneList {
        anchors.top: heading.bottom
        anchors.topMargin: Scaled.h(20)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Scaled.r(20)
        anchors.rightMargin: Scaled.r(20)
    }
}
