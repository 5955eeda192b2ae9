import QtQuick
import Pelnari.Core

// An outlined chip of the test chat: its content centred with room at both sides, the whole
// chip one tap target.
Rectangle {
    id: chip

    default property alias content: inner.data

    signal clicked()

    width: inner.width + 2 * Scaled.w(12)
    radius: Scaled.r(8)
    color: AppTheme.colors.scaffoldBackgroundColor
    border.width: 1

    Item {
        id: inner
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
    MouseArea {
        anchors.fill: parent
        onClicked: chip.clicked()
    }
}
