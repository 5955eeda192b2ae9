import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One row of a SelectableTable: tinted while ticked, the tick box first (a lock in its place
// for a locked row), then the row's own cells, and a divider under it. Its parts are named
// after `name` ("<name>Tick", "<name>Lock").
// A tap on the row outside its controls is `tapped`; a control in a cell takes its own press
// (a kit button, a CheckBox or a MouseArea), so the row never hears it.
Rectangle {
    id: row

    required property string name
    required property var columns
    property bool selected: false
    property bool locked: false
    default property alias cells: cells.data

    signal toggle()
    signal tapped()

    function columnWidth(column: int): real {
        return (width - Scaled.w(16)) * columns[column]
    }

    color: selected ? AppTheme.palette.primaryTint : "transparent"

    // A mouse area beneath the cells, not a tap handler: a handler would also see the taps
    // that the row's controls took.
    MouseArea {
        anchors.fill: parent
        onClicked: row.tapped()
    }

    Row {
        id: cells
        anchors.fill: parent
        anchors.leftMargin: Scaled.w(8)
        anchors.rightMargin: Scaled.w(8)

        TickCell {
            width: row.columnWidth(0)
            tickName: row.name + "Tick"
            tickShown: !row.locked
            checked: row.selected
            onToggled: row.toggle()
            TintedImage {
                objectName: row.name + "Lock"
                anchors.centerIn: parent
                visible: row.locked
                width: Scaled.r(24); height: width
                picture: ImagesPath.url("assets/svg/ic_lock.svg")
                tint: AppTheme.colors.iconColor
            }
        }
    }
    CustomDivider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
