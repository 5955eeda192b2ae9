import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The three-dot button of one conversation and its actions menu. On a row it shows while the
// row is hovered or its menu is open; in a header it always shows and offers no "Unread".
// Mark unread, remove tag, assign me and sync close the menu at once; tag, assign to and
// close leave it open until the tag list, the assign dialog or a successful close has ended.
Item {
    id: button

    property bool alwaysShow: false
    property double buyerId: -1
    property real margin: 0
    property bool inHeader: false
    // Made the first time it opens: a list shows many rows and most menus are never opened.
    property ActionsBuyerMenu menu: null
    readonly property bool menuOpen: menu !== null && menu.opened

    implicitWidth: Scaled.r(20) + 2 * margin
    implicitHeight: Scaled.r(20)

    ConversationActions {
        id: actions
        objectName: "conversationActions"
        buyerId: button.buyerId
        inHeader: button.inHeader
    }
    EffectToasts { target: actions }

    // Held here: inside the menu no holder is found.
    readonly property CloseChatCubit closeChat: CloseChatCubit
    readonly property tagActionState tagPanel: TagActionCubit.state
    onTagPanelChanged: if (menu && menu.awaitingTags && tagPanel.action === -1) {
        menu.awaitingTags = false
        closeMenu()
    }
    Connections {
        target: button.closeChat
        function onStateChanged() {
            if (button.menu && button.menu.awaitingClose && button.closeChat.state.kind === 2) {
                button.menu.awaitingClose = false
                button.closeMenu()
            }
        }
    }

    function closeMenu() {
        if (menu)
            menu.close()
    }

    function openMenu() {
        if (!menu) {
            menu = menuComponent.createObject(button, { actions: actions })
            menu.tagsRequested.connect(() => { button.menu.awaitingTags = true; actions.showTags() })
            menu.assignRequested.connect(button.openAssign)
            menu.closeRequested.connect(button.openClose)
        }
        menu.popup(button, 0, button.height)
    }

    function openClose() {
        if (actions.closing)
            return
        button.menu.awaitingClose = true
        const dialog = closeDialog.createObject(button, {
            closeChat: button.closeChat, buyerId: button.buyerId,
            buyerName: actions.buyerName, conversationClosed: actions.closed })
        dialog.finished.connect(() => dialog.destroy())
        dialog.open()
    }

    Component {
        id: closeDialog
        CloseChatDialog {}
    }

    Rectangle {
        objectName: "actionsBuyerButtonFace"
        anchors.centerIn: parent
        width: Scaled.r(20)
        height: width
        radius: width / 2
        color: button.alwaysShow || button.menuOpen ? AppTheme.components.inputFill : "transparent"
        InboxGlyph {
            objectName: "actionsBuyerButtonDots"
            anchors.centerIn: parent
            visible: button.alwaysShow || button.menuOpen
            kind: InboxGlyph.Dots
            size: Scaled.r(14)
            color: AppTheme.colors.iconColor
        }
        // Takes the press, so that the row under it does not open the conversation too.
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: button.openMenu()
        }
    }

    Component {
        id: menuComponent
        ActionsBuyerMenu {}
    }

    // The assign dialog comes with its own holders; the menu closes when it returns.
    function openAssign() {
        const dialog = assignDialog.createObject(button, {
            buyerId: button.buyerId, agentId: actions.agentId, groupId: actions.groupId,
            tagId: actions.tagId })
        dialog.finished.connect(() => { button.closeMenu(); dialog.destroy() })
        dialog.open()
    }

    Component {
        id: assignDialog
        AssignChatDialog {}
    }
}
