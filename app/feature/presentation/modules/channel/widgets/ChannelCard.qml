import QtQuick
import Pelnari.Core

// The frame of a channel card: the card colour, a thin border and curved corners, with a
// soft violet shadow in the light theme. A press on it that none of its content takes
// reports `tapped`.
Item {
    id: card

    default property alias content: inner.data
    property real spacing: Scaled.w(16)
    property alias tapEnabled: area.enabled
    property alias cursorShape: area.cursorShape

    signal tapped()

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: Scaled.h(2)
        radius: Scaled.r(10)
        visible: !AppTheme.colors.dark
        color: AppTheme.palette.violetWash
    }
    Rectangle {
        anchors.fill: parent
        radius: Scaled.r(10)
        color: AppTheme.colors.cardColor
        border.width: 1
        border.color: AppTheme.colors.dividerColor
    }
    // Beneath the content, so its controls keep their own taps.
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: card.tapped()
    }
    Item {
        id: inner
        anchors.fill: parent
        anchors.leftMargin: card.spacing
        anchors.rightMargin: card.spacing
    }
}
