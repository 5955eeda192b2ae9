import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The marks before a row's last message: delivery (when the seller's side wrote last), the
// automatic-reply mark and the attachment's kind.
Row {
    id: marks

    required property buyerItemView view
    readonly property real markSize: Scaled.r(14)

    spacing: Scaled.w(3)
    rightPadding: children.length > 0 && width > 0 ? Scaled.w(3) : 0

    TintedImage {
        objectName: "buyerItemDelivery"
        anchors.verticalCenter: parent.verticalCenter
        visible: marks.view.deliveryIcon !== ""
        width: visible ? marks.markSize : 0
        height: marks.markSize
        picture: visible ? ImagesPath.url(marks.view.deliveryIcon) : ""
        // The plain "sent" mark takes the icon colour so it shows on the dark theme too; the
        // "read" and "failed" marks keep their own colours.
        tint: marks.view.deliverySeen || marks.view.deliveryFailed ? "transparent"
                                                                   : AppTheme.colors.iconColor
    }
    InboxGlyph {
        objectName: "buyerItemAutoReply"
        anchors.verticalCenter: parent.verticalCenter
        visible: marks.view.replyMode === InboxMarks.AutoReply
        kind: InboxGlyph.Auto
        size: marks.markSize
        color: AppTheme.colors.iconColor
    }
    TintedImage {
        objectName: "buyerItemAiReply"
        anchors.verticalCenter: parent.verticalCenter
        visible: marks.view.replyMode === InboxMarks.AiReply
        width: marks.markSize
        height: marks.markSize
        picture: ImagesPath.url("assets/svg/ic_ai_auto_reply.svg")
        tint: AppTheme.colors.iconColor
    }
    TintedImage {
        objectName: "buyerItemAttachment"
        anchors.verticalCenter: parent.verticalCenter
        visible: marks.view.attachment === InboxMarks.AssetAttachment
        width: marks.markSize
        height: marks.markSize
        picture: visible ? ImagesPath.url(marks.view.attachmentIcon) : ""
        tint: AppTheme.colors.iconColor
    }
    InboxGlyph {
        anchors.verticalCenter: parent.verticalCenter
        visible: marks.view.attachment === InboxMarks.ImageAttachment
                 || marks.view.attachment === InboxMarks.VideoAttachment
        kind: marks.view.attachment === InboxMarks.VideoAttachment ? InboxGlyph.Video
                                                                        : InboxGlyph.Picture
        size: marks.markSize
        color: AppTheme.colors.iconColor
    }
}
