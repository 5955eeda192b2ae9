import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The first cell of a wide store table: the store's marketplace icon with the back-office
// mark, and its name cut to `lines` lines.
Item {
    id: cell

    property alias icon: icon
    property alias text: name.text
    property alias textName: name.objectName
    property int lines: 1

    StoreMarkedIcon {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
    }
    CustomText {
        id: name
        anchors.left: icon.right
        anchors.leftMargin: Scaled.w(8)
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(12)
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: cell.lines > 1 ? Text.Wrap : Text.NoWrap
        elide: Text.ElideRight
        maxLines: cell.lines
    }
}
