import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A store's marketplace icon, with the back-office mark on its corner for a back-office store.
// `sharp` draws the icon from a picture read at twice its size, as the wide table does.
Item {
    id: icon

    property string source: ""
    property bool marked: true
    property bool sharp: false
    property alias markName: mark.objectName

    width: Scaled.r(28)
    height: width

    CustomImage {
        anchors.fill: parent
        visible: !icon.sharp
        fillMode: Image.PreserveAspectFit
        source: icon.source !== "" && !icon.sharp ? icon.source : null
    }
    Image {
        anchors.fill: parent
        visible: icon.sharp
        fillMode: Image.PreserveAspectFit
        sourceSize.width: width * 2
        source: icon.source !== "" && icon.sharp ? ImagesPath.url(icon.source) : ""
    }
    Image {
        id: mark
        visible: icon.marked
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -Scaled.r(4)
        width: Scaled.r(12)
        height: width
        sourceSize.width: width * 2
        source: ImagesPath.url("assets/images/icon_pelnari_bow.png")
    }
}
