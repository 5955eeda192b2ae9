import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// "No data": a picture and a text, centred in a column that scrolls when space runs out.
Flickable {
    id: empty

    property url image
    property string text: ""
    property color imageColor: "transparent"
    property real imageWidth: LayoutScale.isMobile ? LayoutScale.windowWidth / 2 : Scaled.r(200)
    property real imageHeight: LayoutScale.isMobile ? LayoutScale.windowWidth / 2 : Scaled.r(200)
    property color textColor: ColorConstants.colorPrimaryGreyText
    property real fontSize: Scaled.sp(16)
    property real topSpace: LayoutScale.windowHeight * (LayoutScale.isMobile ? 0.12 : 0.10)
    default property alias extra: column.data

    contentHeight: column.implicitHeight
    clip: true

    Column {
        id: column
        width: empty.width
        Item { width: 1; height: empty.topSpace }
        TintedImage {
            objectName: "emptyImage"
            anchors.horizontalCenter: parent.horizontalCenter
            // Never wider than the state itself.
            width: Math.min(empty.imageWidth, empty.width)
            height: Math.min(empty.imageHeight, empty.width)
            picture: empty.image
            tint: empty.imageColor
        }
        Item { width: 1; height: Scaled.h(10) }
        Text {
            objectName: "emptyText"
            textFormat: Text.PlainText
            width: parent.width
            text: empty.text
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: empty.textColor
            font.family: AppTheme.fontFamily
            font.pixelSize: empty.fontSize
        }
    }
}
