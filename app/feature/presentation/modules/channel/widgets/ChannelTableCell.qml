import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A table cell with one text: a bold column heading or a plain value, cut to its lines.
Item {
    id: cell

    property string text: ""
    property bool heading: false
    property int lines: 1

    implicitHeight: Scaled.h(48)

    CustomText {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(12)
        anchors.verticalCenter: parent.verticalCenter
        text: cell.text
        font.weight: cell.heading ? Font.Bold : Font.Normal
        elide: Text.ElideRight
        wrapMode: Text.Wrap
        maxLines: cell.lines
    }
}
