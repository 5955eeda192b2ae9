import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// " • Troubled" in red or " • <word>" in green.
Rectangle {
    id: chip

    property bool troubled: true
    property string word: ""

    implicitWidth: label.implicitWidth + 2 * Scaled.w(10)
    implicitHeight: Scaled.h(26)
    radius: height / 2
    color: troubled ? AppTheme.palette.errorSoft : AppTheme.palette.successSoft

    CustomText {
        id: label
        anchors.centerIn: parent
        text: " • " + (chip.troubled ? qsTrId("sync_all_troubled") : chip.word)
        color: chip.troubled ? AppTheme.palette.errorOnLight : AppTheme.palette.success
        fontSize: Scaled.sp(12)
        font.weight: Font.Medium
    }
}
