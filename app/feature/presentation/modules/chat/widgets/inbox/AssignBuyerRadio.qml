import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// One labelled radio of the assign choice. Both the radio and its label report the radio's
// own value, also when it is already chosen: choosing again starts that choice afresh.
Item {
    id: radio

    property string label: ""
    property int value: AssignChoice.NoChoice
    property int chosen: AssignChoice.NoChoice
    property real margin: 0
    readonly property bool on: value === chosen

    signal picked(int value)

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 2 * margin

    Row {
        id: row
        y: radio.margin
        width: parent.width
        spacing: Scaled.w(8)

        Item {
            objectName: "assignRadioMark"
            width: Scaled.r(24)
            height: width
            Rectangle {
                anchors.centerIn: parent
                width: Scaled.r(18)
                height: width
                radius: width / 2
                color: "transparent"
                border.width: 2
                border.color: radio.on ? AppTheme.colors.primary : AppTheme.colors.iconColor
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width / 2
                    height: width
                    radius: width / 2
                    color: AppTheme.colors.primary
                    visible: radio.on
                }
            }
            TapHandler { onTapped: radio.picked(radio.value) }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
        CustomText {
            objectName: "assignRadioLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - Scaled.r(24) - parent.spacing
            text: radio.label
            fontSize: Scaled.sp(14)
            TapHandler { onTapped: radio.picked(radio.value) }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }
}
