import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A chosen entry as a chip: its colour (orange when none), an optional visual on a white
// tile, the label in black or white by the colour's luminance, and a remove button.
Rectangle {
    id: chip

    property string text: ""
    property var chipColour: null
    property string iconSource: ""
    property bool removable: true
    property real minWidth: Scaled.w(50)
    property real maxWidth: Scaled.w(150)
    property real fontSize: Scaled.sp(12)
    signal removeClicked()

    readonly property color fill: chipColour ?? AppTheme.colors.primary

    implicitHeight: Math.max(Scaled.h(24), label.implicitHeight + Scaled.h(6))
    readonly property real iconWidth: iconSource !== "" ? Scaled.r(16) + row.spacing : 0
    readonly property real removeWidth: removable ? Scaled.r(16) + row.spacing : 0
    implicitWidth: Math.min(maxWidth, Math.max(minWidth, iconWidth + label.implicitWidth + removeWidth
                                                         + Scaled.w(12)))
    radius: Scaled.r(16)
    color: fill

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        x: Scaled.w(6)
        width: chip.width - Scaled.w(12)
        spacing: Scaled.w(4)

        Rectangle {
            visible: chip.iconSource !== ""
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(16); height: width; radius: Scaled.r(4)
            color: AppTheme.palette.onFill
            Image {
                anchors.centerIn: parent
                width: Scaled.r(12); height: width
                source: chip.iconSource
                fillMode: Image.PreserveAspectFit
            }
        }
        Text {
            id: label
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, row.width - chip.iconWidth - chip.removeWidth)
            text: chip.text
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: AppTheme.fontFamily
            font.pixelSize: chip.fontSize
            color: PickerRules.chipTextColour(chip.chipColour)
        }
        Rectangle {
            objectName: "chipRemove"
            visible: chip.removable
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(16); height: width; radius: width / 2
            color: AppTheme.palette.onFill
            border.width: PickerRules.chipRing(chip.chipColour) ? 1 : 0
            border.color: AppTheme.colors.primary
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: "\u2715"
                color: AppTheme.colors.primary
                font.pixelSize: Scaled.r(10)
            }
            MouseArea {
                anchors.fill: parent
                onClicked: chip.removeClicked()
            }
        }
    }
}
