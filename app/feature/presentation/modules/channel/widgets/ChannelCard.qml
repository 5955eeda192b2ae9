import QtQuick
import Pelnari.Core

// The frame of a channel card: the card colour, a thin border and curved corners, with a
// soft violet shadow in the light theme.
Item {
    id: card

    default property alias content: inner.data
    property real spacing: Scaled.w(16)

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
    Item {
        id: inner
        anchors.fill: parent
        anchors.leftMargin: card.spacing
        anchors.rightMargin: card.spacing
    }
}
