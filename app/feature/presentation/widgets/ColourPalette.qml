pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pelnari.Core
import Pelnari.Widgets

// One titled palette of the colour picker: its swatches, the chosen colour marked; a tap
// chooses one.
ColumnLayout {
    id: paletteColumn

    required property string title
    // Names the swatches: "<group>Swatch<n>".
    required property string group
    required property var colours
    required property ColourChoice choice
    required property color textColor

    spacing: Scaled.h(12)

    Text {
        textFormat: Text.PlainText
        text: paletteColumn.title
        font.pixelSize: Scaled.sp(12)
        color: paletteColumn.textColor
    }
    Flow {
        Layout.fillWidth: true
        spacing: Scaled.r(6)
        Repeater {
            model: paletteColumn.colours
            delegate: ColourSwatch {
                id: swatch
                group: paletteColumn.group
                selected: Qt.colorEqual(swatch.modelData, paletteColumn.choice.colour)
                onChosen: (colour) => paletteColumn.choice.colour = colour
            }
        }
    }
}
