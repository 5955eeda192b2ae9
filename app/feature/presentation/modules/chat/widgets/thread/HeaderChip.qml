import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A small coloured chip of the conversation header: the tag.
Rectangle {
    id: chip

    property string text: ""
    property color chipColor: AppTheme.colors.error
    property real fontSize: Scaled.sp(10)

    implicitWidth: label.implicitWidth + Scaled.w(12)
    implicitHeight: label.implicitHeight + Scaled.h(4)
    radius: Scaled.r(4)
    color: Qt.rgba(chipColor.r, chipColor.g, chipColor.b, 0.15)
    border.color: chipColor

    CustomText {
        id: label
        anchors.centerIn: parent
        text: chip.text
        fontSize: chip.fontSize
        font.bold: true
        color: chip.chipColor
    }
}
