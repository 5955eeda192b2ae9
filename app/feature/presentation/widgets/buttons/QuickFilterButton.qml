import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A filter chip: primary with a white label when selected, the quiet look otherwise.
Item {
    id: chip

    property string label: ""
    property bool isSelected: false

    signal tap()

    implicitWidth: face.width + Scaled.w(4)
    implicitHeight: face.height
    activeFocusOnTab: true
    Keys.onReturnPressed: tap()
    Keys.onSpacePressed: tap()

    Rectangle {
        id: face
        width: text.implicitWidth + 2 * Scaled.w(8)
        height: text.implicitHeight + Scaled.h(8)
        radius: Scaled.r(12)
        border.width: 1
        border.color: AppTheme.colors.onPrimaryContainer.a > 0 ? AppTheme.colors.onPrimaryContainer
                                                               : AppTheme.colors.onPrimary
        color: chip.isSelected ? AppTheme.colors.primaryColor
                               : AppTheme.colors.onSecondaryContainer.a > 0
                                 ? AppTheme.colors.onSecondaryContainer : AppTheme.colors.onSecondary

        Text {
            id: text
            objectName: "quickFilterLabel"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: chip.label
            color: chip.isSelected ? "white" : AppTheme.dark ? "#BCBCBC" : "#666666"
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(12)
        }
    }
    TapHandler { onTapped: chip.tap() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
