import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A labelled row of the re-authorisation dialog: the label with a red "*" in a 120-unit
// column, the field beside it.
Item {
    id: field

    property string label: ""
    default property alias content: holder.data

    width: parent ? parent.width : 0
    implicitHeight: Math.max(Scaled.h(40), holder.childrenRect.height)

    KitFieldLabel {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: field.label
        isRequired: true
        fontSize: Scaled.sp(14)
    }
    Item {
        id: holder
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(120)
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: childrenRect.height
    }
}
