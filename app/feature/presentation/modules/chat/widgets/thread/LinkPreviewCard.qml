import QtQuick
import Pelnari.Core
import Pelnari.Chat

// The preview of a message's first link: the link itself (it opens in the browser), and once
// the page was read its picture, title and description.
Rectangle {
    id: card

    required property string link
    property real maxWidth: Scaled.w(300)
    readonly property bool hasPreview: preview.title !== "" || preview.description !== ""
                                       || preview.image !== ""

    width: hasPreview ? Math.min(maxWidth, Scaled.w(300))
                      : Math.min(maxWidth, linkText.implicitWidth + 2 * Scaled.w(8))
    implicitHeight: column.implicitHeight + 2 * Scaled.h(6)
    radius: Scaled.r(8)
    color: hasPreview ? Qt.rgba(0.5, 0.5, 0.5, 0.12) : "transparent"

    LinkPreview { id: preview; link: card.link }

    Column {
        id: column
        x: Scaled.w(8)
        y: Scaled.h(6)
        width: card.width - 2 * Scaled.w(8)
        spacing: Scaled.h(4)

        Image {
            objectName: "linkPreviewImage"
            visible: preview.image !== ""
            source: preview.image
            width: parent.width
            height: visible ? width * 0.5 : 0
            fillMode: Image.PreserveAspectCrop
            clip: true
            asynchronous: true
        }
        Text {
            id: linkText
            objectName: "linkPreviewLink"
            textFormat: Text.PlainText
            width: parent.width
            text: card.link
            color: AppTheme.palette.accent
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(13)
            font.underline: true
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 3
            elide: Text.ElideRight
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: MessageLinks.open(card.link)
            }
        }
        Text {
            objectName: "linkPreviewTitle"
            textFormat: Text.PlainText
            visible: preview.title !== ""
            width: parent.width
            text: preview.title
            color: AppTheme.textTheme.bodyMedium.color
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(13)
            font.bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Text {
            objectName: "linkPreviewDescription"
            textFormat: Text.PlainText
            visible: preview.description !== ""
            width: parent.width
            text: preview.description
            color: AppTheme.colors.hintColor
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(12)
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }
}
