pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.ChatAssistant

// The wide preview of one assistant: on the left the header with Return and Edit, then what
// the detail holder has: a placeholder while it loads, the sections, or the failure with a
// reload; on the right the preview chat with the loaded assistant.
Item {
    id: content
    objectName: "viewChatAssistantContent"

    readonly property ChatAssistantDetailCubit detail: ChatAssistantDetailCubit

    ChatAssistantSwitch {
        id: moves
        objectName: "chatAssistantDetailSwitch"
        view: ChatAssistantViewCubit
        detail: content.detail
        list: ChatAssistantsCubit
    }
    ChatAssistantTable { id: rights; list: ChatAssistantsCubit }
    AIMessagesCubit { id: aiMessages; objectName: "aiMessagesHolder" }

    Item {
        id: detailPane
        width: parent.width / 2 - Scaled.w(10)
        height: parent.height

        PanelHeader {
            id: header
            width: parent.width
            title: qsTrId("menu_ai_chat_assistant")
            FormButtons {
                cancelName: "chatAssistantReturn"
                saveName: "chatAssistantEdit"
                buttonWidth: Scaled.w(100)
                buttonHeight: Scaled.h(36)
                cancelTitle: qsTrId("kit_return")
                saveTitle: qsTrId("assistant_edit")
                saveVisible: rights.canWrite
                saveEnabled: content.detail.state.succeeded
                saveIcon: ImagesPath.url("assets/svg/ic_edit_black.svg")
                onCancel: moves.toList()
                onSave: moves.edit()
            }
        }

        PreviewChatAssistantLoading {
            anchors.top: header.bottom
            anchors.topMargin: Scaled.h(20)
            anchors.bottom: parent.bottom
            width: parent.width
            visible: content.detail.state.loading
        }
        Column {
            objectName: "chatAssistantDetailFailed"
            anchors.centerIn: parent
            visible: content.detail.state.failed
            spacing: Scaled.h(8)
            CustomText {
                objectName: "chatAssistantDetailMessage"
                anchors.horizontalCenter: parent.horizontalCenter
                text: content.detail.state.message
            }
            ReloadTextButton {
                objectName: "chatAssistantDetailReload"
                anchors.horizontalCenter: parent.horizontalCenter
                onReload: moves.reload()
            }
        }
        Flickable {
            id: scroller
            objectName: "chatAssistantDetailScroll"
            anchors.top: header.bottom
            anchors.topMargin: Scaled.h(20)
            anchors.bottom: parent.bottom
            width: parent.width
            visible: content.detail.state.succeeded
            clip: true
            contentHeight: sections.implicitHeight
            ScrollBar.vertical: CustomScrollbar {}
            ViewChatAssistantSections {
                id: sections
                width: scroller.width - Scaled.w(12)
                shown: moves.shown
            }
        }
    }
    Rectangle {
        id: divider
        anchors.left: detailPane.right
        anchors.leftMargin: Scaled.w(10)
        height: parent.height
        width: 1
        color: AppTheme.colors.dividerColor
    }
    PreviewChatAssistantContent {
        anchors.left: divider.right
        anchors.leftMargin: Scaled.w(20)
        anchors.right: parent.right
        height: parent.height
        messages: aiMessages
        detail: content.detail
    }
}
