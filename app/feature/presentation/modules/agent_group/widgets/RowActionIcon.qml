import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// An 18 px action icon of a table row; it refuses taps while `busy`.
TintedImage {
    id: icon

    property bool busy: false
    property bool pointing: true
    signal tapped()

    width: Scaled.r(18)
    height: width

    TapHandler { onTapped: if (!icon.busy) icon.tapped() }
    HoverHandler { cursorShape: icon.pointing ? Qt.PointingHandCursor : Qt.ArrowCursor }
}
