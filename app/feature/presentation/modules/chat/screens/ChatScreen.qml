import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The desktop inbox: the conversation list on the left; right of it the open conversation
// and its commerce panel, or the greeting while none is open. It loads the first page when it
// is made and reacts to the outcome of what its parts started.
Rectangle {
    id: screen
    objectName: "chatScreen"

    readonly property var shares: InboxRules.columnShares(LayoutScale.windowWidth)
    readonly property bool conversationOpen: BuyerListDriver.conversationOpen

    color: AppTheme.colors.scaffoldBackgroundColor

    Component.onCompleted: BuyersCubit.reset()

    InboxListeners { id: listeners; objectName: "inboxListeners" }
    EffectToasts { target: listeners }
    TagDialogsHost {
        objectName: "tagDialogsHost"
        listeners: listeners
    }

    LeftContentScreen {
        id: left
        objectName: "leftContentScreen"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: screen.width * screen.shares[0]
    }

    // The open conversation: its header, thread and composer.
    CenterContentPage {
        id: middle
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: left.right
        width: screen.width * screen.shares[1]
        visible: screen.conversationOpen

        Rectangle {
            anchors.left: parent.left
            width: 1
            height: parent.height
            color: AppTheme.colors.dividerColor
        }
    }

    // The commerce panel of the open conversation.
    Item {
        objectName: "attachmentPage"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: middle.right
        anchors.right: parent.right
        visible: screen.conversationOpen

        // Made the first time a conversation opens, then kept with its holders.
        Loader {
            readonly property bool wanted: screen.conversationOpen
            anchors.fill: parent
            anchors.leftMargin: 1
            active: false
            sourceComponent: Component { AttachmentPage {} }
            onWantedChanged: if (wanted) active = true
            Component.onCompleted: if (wanted) active = true
        }
        Rectangle {
            anchors.left: parent.left
            width: 1
            height: parent.height
            color: AppTheme.colors.dividerColor
        }
    }

    IdleChatContent {
        objectName: "idleChatContent"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: left.right
        anchors.right: parent.right
        visible: !screen.conversationOpen
        title: qsTrId("inbox_hello") + ", " + InboxRules.userName
        message: qsTrId("inbox_no_chat_selected")
    }
}
