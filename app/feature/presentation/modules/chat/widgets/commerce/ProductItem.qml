import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Chat

// One product of the store: a tick box, picture, name, price line and stock. Ticking stages
// it for the composer; a tap on the row flips the tick. Without `selectable` nothing reacts.
Rectangle {
    id: item

    required property int index
    required property var card
    required property bool selected
    property bool selectable: true

    signal ticked(bool value)

    implicitHeight: Scaled.h(78)
    radius: Scaled.r(8)
    color: selected ? Qt.rgba(0.894, 0.455, 0.145, 0.12) : "transparent"

    TapHandler {
        enabled: item.selectable
        onTapped: item.ticked(!item.selected)
    }

    CheckBox {
        id: box
        objectName: "productItemTick"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        enabled: item.selectable
        checked: item.selected
        onClicked: item.ticked(checked)
    }
    FramedPicture {
        id: picture
        anchors.left: box.right
        anchors.leftMargin: Scaled.w(4)
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.r(46); height: width
        radius: Scaled.r(6)
        picture: item.card.image
        standIn: ImagesPath.url("assets/svg/no_product.svg")
        standInInset: Scaled.r(6)
    }
    ProductTexts {
        anchors.left: picture.right
        anchors.leftMargin: Scaled.w(10)
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(8)
        anchors.verticalCenter: parent.verticalCenter
        card: item.card
    }
}
