import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The top row of a wide assistant pane: its title at the left, its buttons at the right.
Item {
    id: header

    property alias title: label.text
    property alias titleName: label.objectName
    default property alias buttons: end.data

    height: Scaled.h(40)

    CustomText {
        id: label
        anchors.left: parent.left
        anchors.right: end.left
        anchors.verticalCenter: parent.verticalCenter
        fontSize: Scaled.sp(20)
        font.weight: Font.Bold
    }
    Row {
        id: end
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.w(12)
    }
}
