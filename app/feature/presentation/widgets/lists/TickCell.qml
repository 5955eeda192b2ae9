import QtQuick
import QtQuick.Controls.Basic

// The first cell of a SelectableTable's header and rows: a tick box in its middle, the full
// height of its row; anything it is given (a lock in the box's place) shares the cell.
Item {
    id: cell

    property alias tickName: tick.objectName
    property alias tickShown: tick.visible
    property alias checked: tick.checked

    signal toggled()

    height: parent.height

    CheckBox {
        id: tick
        anchors.centerIn: parent
        onToggled: cell.toggled()
    }
}
