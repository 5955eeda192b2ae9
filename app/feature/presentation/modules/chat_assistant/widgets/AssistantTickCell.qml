import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// The first cell of the wide table's headings and rows: the tick box (where the seller may
// change assistants), then the title; whatever else it is given follows them.
Row {
    id: cell

    property alias tickName: tick.objectName
    property bool canTick: false
    property alias checked: tick.checked
    readonly property alias tick: tick
    readonly property alias title: label

    signal toggled(bool ticked)

    spacing: Scaled.w(6)

    CheckBox {
        id: tick
        anchors.verticalCenter: parent.verticalCenter
        visible: cell.canTick
        onToggled: cell.toggled(checked)
    }
    CustomText {
        id: label
        anchors.verticalCenter: parent.verticalCenter
    }
}
