import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The open conversation in the desktop's middle column: header, thread (a placeholder while
// a conversation is being chosen), the sync notice, the shortcut picker over the composer,
// and the composer. The column's controller owns the composer text and answers the inbox's
// selection, the event stream and the outcome of every reply. The composer's buttons open the
// emoji and sticker panels over the thread and send pictures.
Item {
    id: screen
    objectName: "centerChatScreen"

    readonly property CenterChatController controller: controller

    CenterChatController { id: controller }
    EffectToasts { target: controller }
    ConversationHeader { id: conversation }

    // A tap that no inner control takes drops the keyboard focus and the side menu.
    MouseArea {
        anchors.fill: parent
        onClicked: {
            screen.forceActiveFocus()
            controller.closeMenu()
        }
    }

    ChatDetailHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.w(8)
    }
    Item {
        id: body
        anchors.top: header.bottom
        anchors.topMargin: Scaled.h(4)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: aiPanel.top
        anchors.bottomMargin: Scaled.h(8)

        MessageShimmer {
            objectName: "threadShimmer"
            anchors.fill: parent
            visible: !controller.threadReady
        }
        ConversationThreadArea {
            id: thread
            anchors.fill: parent
            controller: screen.controller
            ready: controller.threadReady
            buyerId: controller.buyerId
            storeId: controller.storeId
            channelId: controller.channelId
            syncing: conversation.isSyncing(MonitorSyncBuyerCubit.state)
            onEditRequested: (message) => controller.editMessage(message)
            onEditCancelled: screen.forceActiveFocus()
        }
        ShortcutMenuSlot {
            id: sideMenu
            objectName: "shortcutMenuSlot"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Scaled.w(8)
            controller: screen.controller
            ready: controller.threadReady
            sourceComponent: ShortcutMenuTablet {}
        }
        // The emoji and sticker panels the composer's buttons open, in the same place.
        Loader {
            id: emoticonSlot
            objectName: "emoticonMenuSlot"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Scaled.w(8)
            active: controller.threadReady && MenuAttachmentCubit.state.menu === 1
            sourceComponent: emoticonMenu
        }
        StickerMenuSlot {
            objectName: "stickerMenuSlot"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Scaled.w(8)
            ready: controller.threadReady
            buyerId: controller.buyerId
            storeId: controller.storeId
            channelId: controller.channelId
        }
    }
    Component {
        id: emoticonMenu
        EmoticonChatView {}
    }
    Binding {
        target: emoticonSlot.item
        property: "field"
        value: composer.input
        when: emoticonSlot.item !== null
    }
    // The AI suggestions for the buyer's last message, between the thread and the composer.
    AiSuggestionsPanel {
        id: aiPanel
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: staged.top
        anchors.leftMargin: Scaled.w(8)
        anchors.rightMargin: Scaled.w(8)
        visible: controller.threadReady
        controller: screen.controller
        buyerId: controller.threadReady ? controller.buyerId : -1
    }
    // The staged products or orders, right above the composer.
    AttachmentAttached {
        id: staged
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: composer.top
        anchors.leftMargin: Scaled.w(8)
        anchors.rightMargin: Scaled.w(8)
    }
    MessageTextBox {
        id: composer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Scaled.w(8)
        anchors.bottomMargin: Scaled.h(16)
        controller: screen.controller
        shortcutKeys: sideMenu.item ? (sideMenu.item as ShortcutMenuTablet).keys : null
        actions: attachmentActions
        closedContent: closedNote
    }
    Component {
        id: closedNote
        ChatClosedContent {}
    }
    Binding {
        target: composer.closedItem
        property: "buyerId"
        value: controller.buyerId
        when: composer.closedItem !== null
    }
    Component {
        id: attachmentActions
        AttachmentActionsButton {}
    }
    Binding {
        target: composer.actionsItem
        property: "controller"
        value: controller
        when: composer.actionsItem !== null
    }
    Connections {
        target: composer.actionsItem
        ignoreUnknownSignals: true
        // Without an open conversation the picture button does nothing.
        function onImageRequested() {
            if (controller.threadReady && controller.buyerId >= 0)
                imageSource.open()
        }
    }
    ImageReplyPicker {
        id: imageSource
        objectName: "composerPickImage"
        buyerId: controller.buyerId
        storeId: controller.storeId
    }
}
