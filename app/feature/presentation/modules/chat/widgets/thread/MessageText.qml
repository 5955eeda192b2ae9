pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Chat
import Pelnari.Widgets

// A message's text: a preview of its first link when it contains "http", and the rest as
// plain text, selectable on desktop. Only so much of it is laid out at once, since laying out
// a megabyte-long message holds the window for minutes: "show more" adds as much again.
Column {
    id: messageText

    required property string text
    property real maxWidth: Scaled.w(300)
    property color textColor: AppTheme.textTheme.bodyMedium.color
    readonly property var layout: MessageLinks.layoutOf(text)
    readonly property string plain: layout.remainingText
    readonly property int shownStep: 4000
    property int shownLength: shownStep
    readonly property bool cut: plain.length > shownLength
    // Never ends inside a surrogate pair.
    readonly property string shown: {
        if (!cut)
            return plain
        const code = plain.charCodeAt(shownLength - 1)
        return plain.substring(0, code >= 0xD800 && code <= 0xDBFF ? shownLength - 1
                                                                    : shownLength)
    }

    spacing: Scaled.h(4)
    visible: layout.kind !== 0

    // The preview and "show more" are made only for the messages that have them (a Repeater
    // of one: a Loader cannot make a component bound to this file in Qt 6.4).
    Repeater {
        model: messageText.layout.kind >= 2 ? 1 : 0
        delegate: LinkPreviewCard {
            link: messageText.layout.previewLink
            maxWidth: messageText.maxWidth
        }
    }
    Text {
        id: natural
        textFormat: Text.PlainText
        visible: false
        text: messageText.shown
        font: body.font
    }
    TextEdit {
        id: body
        objectName: "messageTextBody"
        textFormat: TextEdit.PlainText
        visible: messageText.plain !== ""
        width: Math.min(natural.implicitWidth + 1, messageText.maxWidth)
        text: messageText.shown + (messageText.cut ? "…" : "")
        readOnly: true
        selectByMouse: !LayoutScale.isMobile
        // Nothing to select on a phone: presses reach the bubble's long press.
        enabled: !LayoutScale.isMobile
        wrapMode: TextEdit.Wrap
        color: messageText.textColor
        selectionColor: AppTheme.colors.primaryColor
        font.family: AppTheme.fontFamily
        font.pixelSize: Scaled.sp(14)
    }
    Repeater {
        model: messageText.cut ? 1 : 0
        delegate: CustomText {
            objectName: "messageShowMore"
            text: qsTrId("message_show_more")
            color: AppTheme.colors.primaryColor
            font.bold: true

            TapHandler {
                onTapped: messageText.shownLength += messageText.shownStep
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }
}
