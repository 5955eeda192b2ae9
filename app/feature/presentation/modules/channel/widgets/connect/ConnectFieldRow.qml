import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A row of a connect form: the label with a red "*" on the left third, the field on the rest.
Item {
    id: row

    property string label: ""
    default property alias content: holder.data

    width: parent ? parent.width : 0
    implicitHeight: Math.max(Scaled.h(40), holder.childrenRect.height)

    KitFieldLabel {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: Scaled.h(10)
        width: parent.width / 3
        text: row.label
        isRequired: true
        fontSize: Scaled.sp(14)
    }
    Item {
        id: holder
        anchors.left: parent.left
        anchors.leftMargin: parent.width / 3
        anchors.right: parent.right
        anchors.top: parent.top
        height: childrenRect.height
    }
}
