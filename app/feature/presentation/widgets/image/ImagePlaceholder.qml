import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// What a picture shows while it has nothing to show: a light box with the product mark.
Rectangle {
    id: placeholder
    color: "#F1F1F1"

    TintedImage {
        anchors.fill: parent
        anchors.margins: placeholder.height / 4
        picture: ImagesPath.url("assets/svg/ic_pelnari.svg")
        tint: "#8D9092"
    }
}
