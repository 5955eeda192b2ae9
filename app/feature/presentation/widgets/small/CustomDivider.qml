import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A full-width line in the divider colour: Normal, Soft or Thick, thinner in the dark theme.
Item {
    id: divider

    enum Kind { Normal, Soft, Thick }

    property int kind: CustomDivider.Normal
    property real topMargin: 4
    property real bottomMargin: 4

    readonly property real thickness: kind === CustomDivider.Thick ? 1
                                    : kind === CustomDivider.Soft ? (AppTheme.dark ? 0.1 : 0.3)
                                    : (AppTheme.dark ? 0.3 : 0.5)

    implicitWidth: parent ? parent.width : 0
    implicitHeight: topMargin + Math.max(1, thickness) + bottomMargin

    // Lines thinner than a pixel are drawn one pixel high with their share of the colour.
    Rectangle {
        y: divider.topMargin
        width: parent.width
        height: 1
        color: AppTheme.colors.dividerColor
        opacity: Math.min(1, divider.thickness)
    }
}
