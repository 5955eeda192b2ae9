import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The buyer's sentiment under the header: its icon and the description, on the sentiment's
// colour; nothing for other sentiments.
Rectangle {
    id: banner
    objectName: "sentimentBanner"

    required property string sentiment
    property string description: ""
    readonly property string icon: header.sentimentIcon(sentiment)

    ConversationHeader { id: header }

    visible: icon !== ""
    implicitHeight: visible ? row.implicitHeight + 2 * Scaled.h(6) : 0
    implicitWidth: row.implicitWidth + 2 * Scaled.w(12)
    radius: LayoutScale.isMobile ? 0 : Scaled.r(8)
    color: header.sentimentBackground(sentiment, AppTheme.dark)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Scaled.w(8)
        TintedImage {
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(16)
            height: Scaled.r(16)
            picture: banner.icon !== "" ? ImagesPath.url(banner.icon) : ""
            tint: header.sentimentTint(banner.sentiment, AppTheme.dark)
        }
        Text {
            objectName: "sentimentDescription"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, banner.parent ? banner.parent.width * 0.8 : implicitWidth)
            text: banner.description
            color: AppTheme.palette.inkOnLight
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.family: AppTheme.fontFamily
            font.pixelSize: LayoutScale.isMobile ? Scaled.sp(10) : Scaled.sp(12)
        }
    }
}
