import QtQuick
import Pelnari.Core
import Pelnari.Chat

// A message's text: a preview of its first link when it contains "http", and the rest as
// plain text, selectable on desktop.
Column {
    id: messageText

    required property string text
    property real maxWidth: Scaled.w(300)
    property color textColor: AppTheme.textTheme.bodyMedium.color
    readonly property var layout: MessageLinks.layoutOf(text)
    readonly property string plain: layout.remainingText

    spacing: Scaled.h(4)
    visible: layout.kind !== 0

    LinkPreviewCard {
        visible: messageText.layout.kind >= 2
        link: messageText.layout.previewLink
        maxWidth: messageText.maxWidth
    }
    Text {
        id: natural
        visible: false
        text: messageText.plain
        font: body.font
    }
    TextEdit {
        id: body
        objectName: "messageTextBody"
        visible: messageText.plain !== ""
        width: Math.min(natural.implicitWidth + 1, messageText.maxWidth)
        text: messageText.plain
        readOnly: true
        selectByMouse: !LayoutScale.isMobile
        wrapMode: TextEdit.Wrap
        color: messageText.textColor
        selectionColor: AppTheme.colors.primaryColor
        font.family: AppTheme.fontFamily
        font.pixelSize: Scaled.sp(14)
    }
}
