import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A card of something staged for the next message: its framed picture at the left, its texts
// beside it and a cross at the top right that drops it (`removeRequested`).
Rectangle {
    id: card

    property real pictureSize: Scaled.r(46)
    property real pictureMargin: Scaled.w(8)
    property real pictureRadius: Scaled.r(6)
    property color pictureBorder: AppTheme.colors.dividerColor
    property alias picture: image.source
    property alias pictureFile: image.localFile
    property alias pictureName: image.objectName
    // Between the picture and the texts.
    property real textsGap: Scaled.w(8)
    property alias removeName: close.objectName
    default property alias texts: textsArea.data

    signal removeRequested()

    radius: Scaled.r(8)
    color: AppTheme.colors.cardColor
    border.color: AppTheme.colors.dividerColor

    Rectangle {
        id: frame
        x: card.pictureMargin
        anchors.verticalCenter: parent.verticalCenter
        width: card.pictureSize
        height: width
        radius: card.pictureRadius
        color: "transparent"
        border.color: card.pictureBorder
        clip: true
        CustomImage {
            id: image
            anchors.fill: parent
            anchors.margins: 1
        }
    }
    Item {
        id: textsArea
        anchors.left: frame.right
        anchors.leftMargin: card.textsGap
        anchors.right: close.left
        anchors.rightMargin: Scaled.w(4)
        anchors.top: parent.top
        anchors.bottom: parent.bottom
    }
    AssetIcon {
        id: close
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Scaled.r(4)
        size: Scaled.r(24)
        asset: "assets/svg/ic_close.svg"
        tint: AppTheme.colors.iconColor
        TapHandler { onTapped: card.removeRequested() }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }
}
