import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The cross that closes a dialog, a panel, a sheet or a page: a bare icon button, 32 px square
// unless sized otherwise; `tint` colours the cross (its own colours by default). A dialog's
// title sets `drawn` for the kit's thinner drawn cross in the icon colour, 24 px square.
SquareIconButton {
    id: cross

    property bool drawn: false

    width: drawn ? Scaled.r(24) : Scaled.r(32)
    height: width
    radius: drawn ? 4 : Scaled.r(8)
    color: "transparent"
    iconSize: Scaled.r(18)
    icon: drawn ? "" : ImagesPath.url("assets/svg/ic_close.svg")
    // A dialog's cross stays out of the Tab order of its fields.
    activeFocusOnTab: !drawn

    KitGlyph {
        anchors.centerIn: parent
        visible: cross.drawn
        kind: KitGlyph.Cross
        size: parent.width
        color: AppTheme.colors.iconColor
    }
}
