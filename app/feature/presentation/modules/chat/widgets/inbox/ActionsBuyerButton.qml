import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The three-dot button of one conversation and its actions menu. On a row it shows while the
// row is hovered or its menu is open; in a header it always shows and offers no "Unread".
// Mark unread, remove tag, assign me and sync close the menu at once; tag, assign to and
// close leave it open until the tag list, the assign dialog or a successful close has ended.
// The assign and close dialogs are the page's (ConversationAsks): rows are many.
Item {
    id: button

    property bool alwaysShow: false
    property double buyerId: -1
    property real margin: 0
    property bool inHeader: false
    // Made the first time it opens, then kept: a list shows many rows and most menus are
    // never opened.
    readonly property ActionsBuyerMenu menu: menuLoader.item as ActionsBuyerMenu
    readonly property bool menuOpen: menu !== null && menu.opened

    implicitWidth: Scaled.r(20) + 2 * margin
    implicitHeight: Scaled.r(20)

    ConversationActions {
        id: conversation
        objectName: "conversationActions"
        buyerId: button.buyerId
        inHeader: button.inHeader
    }
    EffectToasts { target: conversation }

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
        if (!menu)
            menuLoader.setSource(Qt.resolvedUrl("ActionsBuyerMenu.qml"), { actions: conversation })
        menu.popup(button, 0, button.height)
    }

    function openClose() {
        if (conversation.closing)
            return
        button.menu.awaitingClose = true
        button.asks = ConversationAsks
        button.asks.askClose(button, button.buyerId, conversation.buyerName, conversation.closed)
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

    Loader { id: menuLoader }
    Connections {
        target: button.menu
        function onTagsRequested() {
            button.menu.awaitingTags = true
            conversation.showTags()
        }
        function onAssignRequested() { button.openAssign() }
        function onCloseRequested() { button.openClose() }
    }

    // The page's asks, found when this button first asks (a header shown without the inbox
    // page never does): the menu closes when the assign dialog ends.
    property ConversationAsks asks: null
    Connections {
        target: button.asks
        function onAssignEnded(asker) {
            if (asker === button)
                button.closeMenu()
        }
    }
    function openAssign() {
        button.asks = ConversationAsks
        button.asks.askAssign(button, button.buyerId, conversation.agentId, conversation.groupId,
                              conversation.tagId)
    }
}
