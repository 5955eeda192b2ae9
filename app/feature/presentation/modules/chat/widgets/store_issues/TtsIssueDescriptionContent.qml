import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// What binding means and what the sync does, with the note to bind first.
Column {
    id: about

    readonly property real fontSize: Scaled.sp(LayoutScale.isMobile ? 12 : 14)

    topPadding: Scaled.h(12)
    spacing: Scaled.h(10)

    CustomText {
        objectName: "ttsBindingAbout"
        width: parent.width
        wrapMode: Text.WordWrap
        textFormat: Text.StyledText
        fontSize: about.fontSize
        text: qsTrId("tts_binding_about_start") + " <b>" + qsTrId("tts_binding_about_bound")
              + "</b> " + qsTrId("tts_binding_about_end")
    }
    Row {
        width: parent.width
        spacing: Scaled.w(8)
        TintedImage {
            width: Scaled.r(20)
            height: width
            picture: ImagesPath.url("assets/svg/ic_sync.svg")
            tint: AppTheme.colors.primary
        }
        CustomText {
            width: parent.width - Scaled.r(20) - Scaled.w(8)
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            fontSize: about.fontSize
            text: qsTrId("tts_binding_sync_start") + " <b>" + qsTrId("tts_binding_sync_bold") + "</b>"
        }
    }
    Rectangle {
        width: parent.width
        height: note.implicitHeight + Scaled.h(16)
        radius: Scaled.r(8)
        color: "transparent"
        border.width: 1
        border.color: AppTheme.colors.dividerColor
        TintedImage {
            id: quote
            x: Scaled.w(8)
            y: Scaled.h(8)
            width: Scaled.r(16)
            height: width
            picture: ImagesPath.url("assets/svg/ic_quote_left.svg")
            tint: AppTheme.palette.neutralGrey
        }
        CustomText {
            id: note
            anchors.left: quote.right
            anchors.leftMargin: Scaled.w(8)
            anchors.right: parent.right
            anchors.rightMargin: Scaled.w(8)
            y: Scaled.h(8)
            wrapMode: Text.WordWrap
            fontSize: about.fontSize
            text: qsTrId("tts_binding_note")
        }
    }
}
