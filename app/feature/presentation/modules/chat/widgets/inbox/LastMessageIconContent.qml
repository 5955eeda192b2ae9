import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The marks before a row's last message: delivery (when the seller's side wrote last), the
// automatic-reply mark and the attachment's kind.
Row {
    id: marks

    required property buyerItemView view
    // The loaded marks repeat it: a loaded component sees no id of this file.
    readonly property real markSize: Scaled.r(14)

    spacing: Scaled.w(3)
    // Only while a mark shows: the Row's width holds this padding, so it cannot decide it.
    rightPadding: visibleChildren.length > 0 ? Scaled.w(3) : 0

    TintedImage {
        objectName: "buyerItemDelivery"
        anchors.verticalCenter: parent.verticalCenter
        visible: marks.view.deliveryIcon !== ""
        width: visible ? marks.markSize : 0
        height: marks.markSize
        picture: visible ? ImagesPath.url(marks.view.deliveryIcon) : ""
        // The plain "sent" mark takes the icon colour so it shows on the dark theme too; the
        // "read" and "failed" marks keep their own colours; a reply not known to have arrived
        // takes the colour the thread gives that doubt.
        tint: marks.view.deliveryUnknown ? AppTheme.palette.unknownText
            : marks.view.deliverySeen || marks.view.deliveryFailed ? "transparent"
            : AppTheme.colors.iconColor
    }
    // The marks a row seldom has are made only where it has them (the Row skips those not
    // shown, as before).
    InboxGlyphMark {
        name: "buyerItemAutoReply"
        kind: InboxGlyph.Auto
        shown: marks.view.replyMode === InboxMarks.AutoReply
    }
    Loader {
        anchors.verticalCenter: parent.verticalCenter
        active: marks.view.replyMode === InboxMarks.AiReply
        visible: active
        sourceComponent: TintedImage {
            objectName: "buyerItemAiReply"
            width: Scaled.r(14)
            height: Scaled.r(14)
            picture: ImagesPath.url("assets/svg/ic_ai_auto_reply.svg")
            tint: AppTheme.colors.iconColor
        }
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
    InboxGlyphMark {
        kind: InboxGlyph.Picture
        shown: marks.view.attachment === InboxMarks.ImageAttachment
    }
    InboxGlyphMark {
        kind: InboxGlyph.Video
        shown: marks.view.attachment === InboxMarks.VideoAttachment
    }
}
