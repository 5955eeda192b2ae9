import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// An 18 px action icon of a table row; it refuses taps while `busy`. Its mouse area keeps the
// press, refused or not, from the row beneath.
TintedImage {
    id: icon

    property bool busy: false
    property bool pointing: true
    signal tapped()

    width: Scaled.r(18)
    height: width

    MouseArea {
        anchors.fill: parent
        cursorShape: icon.pointing ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (!icon.busy) icon.tapped()
    }
}
