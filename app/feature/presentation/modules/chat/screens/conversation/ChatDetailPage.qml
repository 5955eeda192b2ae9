import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The conversation page of the phone layout, pushed on the page stack by the inbox. The inbox
// holders it reads are the inbox page's; closing it leaves no conversation active. When its
// window grows to 600 logical pixels or more it shows the desktop column instead, and returns
// to the phone layout when the window narrows again.
Item {
    id: page
    objectName: "chatDetailPage"

    required property real buyerId
    property real storeId: -1
    property string buyerName: ""

    // The page's own holders; the inbox's (thread, conversation list, realtime, sync, tags,
    // AI, settings) are found above it, and so is the frame's reply holder: a reply's outcome
    // reaches the thread after this page closed, and whichever page shows the conversation next.
    BuyerProfileCubit { objectName: "buyerProfileHolder" }
    OrderCubit { objectName: "orderHolder" }
    ShortcutsCubit { objectName: "shortcutsHolder" }
    ShortcutCategoryCubit { objectName: "shortcutCategoryHolder" }
    MessageActivityCubit { objectName: "messageActivityHolder" }
    MenuAttachmentCubit { objectName: "menuAttachmentHolder" }
    AttachmentPinnedCubit { objectName: "attachmentPinnedHolder" }

    function close() {
        BuyersCubit.clearSelection()
        Pages.close(page)
    }

    // The layout of the window's width, made again when the width crosses 600 pixels.
    Loader {
        id: content
        objectName: "chatDetailContent"
        anchors.fill: parent
        readonly property bool mobile: LayoutScale.isMobile
        onMobileChanged: page.load()
        Component.onCompleted: page.load()
    }
    Connections {
        target: content.item
        ignoreUnknownSignals: true
        function onCloseRequested() { page.close() }
        function onPickerRequested(kind: int) { page.openPicker(kind) }
    }

    // A picker page over this one; what it staged leaves once it closes with true. It is this
    // page's child, so it stages into this page's composer activity.
    function openPicker(kind: int) {
        const picker = Pages.openOwned(page, commercePage, { kind: kind })
        if (!picker)
            return
        picker.finished.connect((staged) => {
            Pages.close(picker, StackView.Immediate)
            const column = content.item as ConversationMobileColumn
            if (staged && column && column.controller)
                column.controller.sendStagedItems()
        })
    }
    Component {
        id: commercePage
        CommercePage {}
    }

    // The phone composer; its controller owns the text, as the desktop column's does.
    Component {
        id: phoneComposer
        MessageTextBox {
            id: phoneBox
            controller: CenterChatController {}
            EffectToasts { target: phoneBox.controller }
            actions: AttachmentMenuButton {}
            closedContent: ChatClosedContent {}
        }
    }

    function load() {
        if (content.mobile)
            content.setSource("ConversationMobileColumn.qml",
                              { buyerId: page.buyerId, storeId: page.storeId, buyerName: page.buyerName,
                                composer: phoneComposer })
        else
            content.setSource("ConversationColumn.qml", {})
    }
}
