import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The top row of a wide page's panel or form: its big title at the left, cut short before its
// buttons, which stand in a row at the right.
Item {
    id: header

    property alias title: label.text
    property alias titleName: label.objectName
    property alias titleWeight: label.font.weight
    property alias titleSize: label.fontSize
    default property alias buttons: end.data

    height: Scaled.h(40)

    CustomText {
        id: label
        anchors.left: parent.left
        anchors.right: end.left
        anchors.verticalCenter: parent.verticalCenter
        fontSize: Scaled.sp(20)
        font.weight: Font.Bold
        elide: Text.ElideRight
    }
    Row {
        id: end
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.w(12)
    }
}
