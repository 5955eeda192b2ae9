import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One introduction card: its picture, title and optional subtitle.
Column {
    id: item

    required property string title
    property string subtitle: ""
    property string image: ""

    width: Scaled.w(168)
    spacing: Scaled.h(8)

    CustomImage {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: item.image !== ""
        width: Scaled.r(120)
        height: Scaled.r(120)
        source: item.image
    }
    Text {
        textFormat: Text.PlainText
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: item.title
        color: AppTheme.textTheme.bodyMedium.color
        font.family: AppTheme.fontFamily
        font.pixelSize: Scaled.sp(16)
    }
    Text {
        textFormat: Text.PlainText
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        visible: item.subtitle !== ""
        text: item.subtitle
        color: AppTheme.palette.quietGrey
        font.family: AppTheme.fontFamily
        font.pixelSize: Scaled.sp(16)
    }
}
