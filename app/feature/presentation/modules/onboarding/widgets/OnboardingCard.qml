import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One introduction card: its picture when it has one, its title and its optional subtitle,
// centred. Sized for the tablet's row of cards unless told otherwise.
Column {
    id: card

    required property string title
    property string subtitle: ""
    property string image: ""
    property real imageSize: Scaled.r(120)
    property real titleSize: Scaled.sp(16)
    property int titleWeight: Font.Normal
    property color titleColor: AppTheme.textTheme.bodyMedium.color
    property color subtitleColor: AppTheme.palette.quietGrey
    property int subtitleWrap: Text.NoWrap

    width: Scaled.w(168)
    spacing: Scaled.h(8)

    CustomImage {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: card.image !== ""
        width: card.imageSize
        height: card.imageSize
        source: card.image
    }
    Text {
        textFormat: Text.PlainText
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: card.title
        color: card.titleColor
        font.family: AppTheme.fontFamily
        font.pixelSize: card.titleSize
        font.weight: card.titleWeight
    }
    Text {
        textFormat: Text.PlainText
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: card.subtitleWrap
        visible: card.subtitle !== ""
        text: card.subtitle
        color: card.subtitleColor
        font.family: AppTheme.fontFamily
        font.pixelSize: Scaled.sp(16)
    }
}
