import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The top row of a wide form panel: its title at the left, its buttons (a FormButtons) at the
// right.
Item {
    id: row

    property alias title: label.text
    property alias titleName: label.objectName
    default property alias buttons: end.data

    height: Scaled.h(40)

    CustomText {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        fontSize: Scaled.sp(18)
        font.weight: Font.Bold
    }
    Row {
        id: end
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }
}
