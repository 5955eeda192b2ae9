import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A product's picture in a thin frame, cut to the frame's rounded corners. Without a
// picture, `standIn` shows `standInInset` inside the frame; with none, the kit image's own.
Rectangle {
    id: frame

    property string picture: ""
    property string standIn: ""
    property real standInInset: 0

    color: "transparent"
    border.color: AppTheme.colors.dividerColor
    clip: true

    CustomImage {
        anchors.fill: parent
        anchors.margins: 1
        visible: frame.picture !== "" || frame.standIn === ""
        source: frame.picture !== "" ? frame.picture : null
    }
    TintedImage {
        anchors.fill: parent
        anchors.margins: frame.standInInset
        visible: frame.picture === "" && frame.standIn !== ""
        picture: frame.standIn
        tint: AppTheme.colors.iconColor
    }
}
