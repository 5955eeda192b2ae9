import QtQuick
import Pelnari.Core

// One colour of the colour picker's palettes.
Rectangle {
    id: swatch

    required property color modelData
    required property int index
    property bool selected: false
    property string group: ""

    signal chosen(color colour)

    objectName: group + "Swatch" + index
    width: Scaled.r(28)
    height: width
    radius: width / 2
    color: modelData
    border.width: selected ? Scaled.r(3) : 0
    border.color: AppTheme.palette.strongText
    MouseArea { anchors.fill: parent; onClicked: swatch.chosen(swatch.modelData) }
}
