import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A radio mark with its label that shows a choice and cannot be changed.
Row {
    id: radio

    property string label: ""
    property bool checked: false

    spacing: Scaled.w(8)

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.r(18)
        height: width
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: radio.checked ? AppTheme.colors.primary : AppTheme.colors.disabledColor
        Rectangle {
            anchors.centerIn: parent
            width: parent.width / 2
            height: width
            radius: width / 2
            color: AppTheme.colors.primary
            visible: radio.checked
        }
    }
    CustomText {
        anchors.verticalCenter: parent.verticalCenter
        text: radio.label
    }
}
