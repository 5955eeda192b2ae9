import QtQuick
import Pelnari.Core

// A filter chip: primary with a white label when selected, the quiet look otherwise; an
// optional picture goes in front of the label.
Item {
    id: chip

    property string label: ""
    property bool isSelected: false
    property url icon: ""

    signal tap()

    implicitWidth: face.width + Scaled.w(4)
    implicitHeight: face.height
    activeFocusOnTab: true
    Keys.onReturnPressed: tap()
    Keys.onSpacePressed: tap()

    Rectangle {
        id: face
        width: content.implicitWidth + 2 * Scaled.w(8)
        height: text.implicitHeight + Scaled.h(8)
        radius: Scaled.r(12)
        border.width: 1
        border.color: AppTheme.colors.onPrimaryContainer.a > 0 ? AppTheme.colors.onPrimaryContainer
                                                               : AppTheme.colors.onPrimary
        color: chip.isSelected ? AppTheme.colors.primaryColor
                               : AppTheme.colors.onSecondaryContainer.a > 0
                                 ? AppTheme.colors.onSecondaryContainer : AppTheme.colors.onSecondary

        Row {
            id: content
            anchors.centerIn: parent
            spacing: Scaled.w(4)

            Image {
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.icon != ""
                width: Scaled.r(14)
                height: width
                sourceSize.width: width * 2
                sourceSize.height: height * 2
                source: chip.icon
            }
            Text {
                id: text
                objectName: "quickFilterLabel"
                textFormat: Text.PlainText
                text: chip.label
                color: chip.isSelected ? AppTheme.palette.onFill : AppTheme.palette.chipText
                font.family: AppTheme.fontFamily
                font.pixelSize: Scaled.sp(12)
            }
        }
    }
    MouseArea { anchors.fill: parent; onClicked: chip.tap() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
