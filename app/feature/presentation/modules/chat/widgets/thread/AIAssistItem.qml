import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One AI suggestion above a divider: its text folded to four lines with a link to unfold it,
// an edit button that hands the text to the composer and a send button that sends it.
Item {
    id: item

    property string text: ""
    property bool expanded: false

    signal sendRequested(string text)
    signal editRequested(string text)

    implicitHeight: Math.max(texts.implicitHeight, buttons.implicitHeight) + Scaled.h(16)
                    + divider.height

    Column {
        id: texts
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(16)
        anchors.right: buttons.left
        anchors.rightMargin: Scaled.w(12)
        anchors.top: parent.top
        anchors.topMargin: Scaled.h(8)
        spacing: Scaled.h(2)

        // Text from the backend's AI: always plain, never markup.
        Text {
            id: body
            objectName: "aiSuggestionText"
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: item.expanded ? 2147483647 : 4
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(13)
            color: AppTheme.textTheme.bodyMedium.color
            text: item.text
        }
        CustomText {
            objectName: "aiSuggestionToggle"
            visible: body.truncated || item.expanded
            fontSize: Scaled.sp(13)
            color: AppTheme.colors.primaryColor
            text: item.expanded ? qsTrId("ai_suggestion_hide") : qsTrId("ai_suggestion_more")
            TapHandler { onTapped: item.expanded = !item.expanded }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(16)
        anchors.verticalCenter: texts.verticalCenter
        spacing: Scaled.w(8)

        IconTile {
            objectName: "aiSuggestionEdit"
            color: AppTheme.colors.surface
            border.width: 1
            border.color: ColorConstants.colorPrimaryBorder
            picture: ImagesPath.url("assets/svg/ic_edit_black.svg")
            tint: AppTheme.colors.dark ? AppTheme.palette.onFill : "transparent"
            TapHandler { onTapped: item.editRequested(item.text) }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
        IconTile {
            objectName: "aiSuggestionSend"
            color: AppTheme.colors.primaryColor
            picture: ImagesPath.url("assets/svg/icon_send.svg")
            tint: AppTheme.palette.onFill
            TapHandler { onTapped: item.sendRequested(item.text) }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
    }
    CustomDivider {
        id: divider
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
    }
}
