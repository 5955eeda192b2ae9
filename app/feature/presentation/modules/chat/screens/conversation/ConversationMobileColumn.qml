import QtQuick
import Pelnari.Core
import Pelnari.Chat

// The open conversation on a phone: the app bar with a way back, the sentiment and asked-about
// banners, the thread and what is staged for the next reply. It makes its conversation the
// active one when it opens. Over the bottom of the thread it shows the composer's panels: the
// shortcut picker, the attachment menu and the sticker panel.
Item {
    id: column
    objectName: "conversationMobileColumn"

    required property real buyerId
    property real storeId: -1
    property string buyerName: ""
    property Component composer: null
    // The composer's controller, when the composer given is the message box: it owns the text
    // and puts a picked quick reply into it.
    readonly property CenterChatController controller:
        composerSlot.item ? (composerSlot.item as MessageTextBox)?.controller ?? null : null

    signal closeRequested()
    // The attachment menu's order (0), product (1) or voucher (2) picker, as a page.
    signal pickerRequested(int kind)

    ConversationHeader { id: conversation }
    // The composer's controller opens the conversation for this page alone; without one
    // (a column that only reads) the conversation is selected and its thread loaded here.
    Component.onCompleted: {
        if (column.controller) {
            column.controller.openConversation(column.buyerId, column.storeId)
            return
        }
        if (conversation.buyerId !== buyerId || BuyersCubit.state.activeStage !== 2)
            BuyersCubit.selectBuyerById(buyerId, 2)
        MessagesCubit.getMessages(buyerId, true)
        AttachmentPinnedCubit.load(buyerId)
    }

    ChatDetailHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        buyerName: column.buyerName
        barHeight: Scaled.h(conversation.phoneBarHeight)
        onBackRequested: column.closeRequested()
    }
    SentimentDescriptionContent {
        id: sentiment
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        sentiment: conversation.sentiment
        description: conversation.sentimentDescription
    }
    AttachmentPinnedView {
        id: pinned
        anchors.top: sentiment.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: visible ? Scaled.w(8) : 0
    }
    ConversationThreadArea {
        id: thread
        anchors.top: pinned.bottom
        anchors.topMargin: pinned.visible ? Scaled.h(8) : 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: staged.top
        controller: column.controller
        buyerId: column.buyerId
        storeId: column.storeId
        channelId: conversation.channelId
        syncing: conversation.isSyncing(MonitorSyncBuyerCubit.state)
        followReplies: column.composer === null
        onEditRequested: (message) => MessageActivityCubit.updateMessageActivity(2, message)
        onEditCancelled: column.forceActiveFocus()
    }
    // A quick reply's picture, or products or orders left staged, between the thread and the
    // AI's suggestions; sending or removing them goes through the composer's activity.
    AttachmentAttached {
        id: staged
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: aiPanel.top
        anchors.leftMargin: Scaled.w(8)
        anchors.rightMargin: Scaled.w(8)
    }
    // The AI's suggestions for the buyer's last message, above the composer; minimised, the
    // round button at the thread's corner brings them back.
    AiSuggestionsPanel {
        id: aiPanel
        objectName: "phoneAiAssistContent"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: composerSlot.top
        controller: column.controller
        buyerId: column.buyerId
    }
    // The side menu over the bottom of the thread: the shortcut picker while it is open.
    ShortcutMenuSlot {
        objectName: "sideMenuSlot"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: composerSlot.top
        anchors.margins: Scaled.w(8)
        controller: column.controller
        sourceComponent: ShortcutMenuMobile {}
    }
    // The attachment menu and the sticker panel, in the same place.
    Loader {
        id: attachmentMenuSlot
        objectName: "attachmentMenuSlot"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: composerSlot.top
        anchors.margins: Scaled.w(8)
        active: column.controller !== null && MenuAttachmentCubit.state.menu === 6
        sourceComponent: attachmentMenu
    }
    Component {
        id: attachmentMenu
        AttachmentMenu {}
    }
    Binding {
        target: attachmentMenuSlot.item
        property: "channelId"
        value: conversation.channelId
        when: attachmentMenuSlot.item !== null
    }
    Connections {
        target: attachmentMenuSlot.item
        ignoreUnknownSignals: true
        // A cancelled choice leaves the menu open; a sent picture closes it.
        function onImageRequested() {
            column.forceActiveFocus()
            imageSource.open()
        }
        function onPickerRequested(kind: int) { column.pickerRequested(kind) }
    }
    StickerMenuSlot {
        objectName: "phoneStickerSlot"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: composerSlot.top
        anchors.margins: Scaled.w(8)
        ready: column.controller !== null
        buyerId: column.buyerId
        storeId: column.storeId
        channelId: conversation.channelId
    }
    ImageReplyPicker {
        id: imageSource
        objectName: "phonePickImage"
        buyerId: column.buyerId
        storeId: column.storeId
    }
    Loader {
        id: composerSlot
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        // The closed note is a band from edge to edge.
        anchors.margins: item && !(column.controller && column.controller.closed) ? Scaled.w(8) : 0
        height: item ? (item as Item).implicitHeight : 0
        sourceComponent: column.composer
    }
    // The closed note restarts this page's conversation only.
    readonly property Item closedNote:
        composerSlot.item ? (composerSlot.item as MessageTextBox)?.closedItem ?? null : null
    Binding {
        target: column.closedNote
        property: "buyerId"
        value: column.buyerId
        when: column.closedNote !== null
    }
}
