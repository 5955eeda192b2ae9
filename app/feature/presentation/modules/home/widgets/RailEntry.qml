import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One entry of the desktop rail: a 24 by 24 icon, in the primary colour while chosen.
Item {
    id: entry

    property url icon
    property bool chosen: false

    signal tapped()

    implicitWidth: Scaled.r(40)
    implicitHeight: Scaled.r(40)

    TintedImage {
        anchors.centerIn: parent
        width: Scaled.r(24)
        height: width
        picture: entry.icon
        tint: entry.chosen ? AppTheme.colors.primary : AppTheme.colors.iconColor
    }
    TapHandler { onTapped: entry.tapped() }
}
