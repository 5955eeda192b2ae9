pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The thread of the open conversation, newest at the bottom: the skeleton while its first
// page loads, the failure content with Reload, or the messages with their day titles. Reaching
// the oldest end loads the next older page; the view's position is never moved here.
Item {
    id: list
    objectName: "messageList"

    required property real buyerId
    property real storeId: -1
    property real channelId: -1
    // A message is selected for actions or being edited (the conversation screen knows).
    property bool actionActive: false
    property alias followReplies: thread.followReplies
    readonly property alias view: messages
    readonly property alias owner: thread

    // Edit on an own message: the composer takes the message over.
    signal editRequested(var message)
    // Resend or Delete was started on a message: its action mode ends.
    signal actionTaken()

    MessageThread {
        id: thread
        objectName: "messageThread"
        buyerId: list.buyerId
        storeId: list.storeId
        onErrorToast: (text) => CustomToast.showError(text)
    }

    MessageShimmer {
        objectName: "messageShimmer"
        anchors.fill: parent
        visible: thread.content === 0
    }
    AppContentError {
        objectName: "messagesErrorContent"
        anchors.centerIn: parent
        visible: thread.content === 1
        message: thread.failureText
        enableReload: true
        onReload: thread.reload()
    }
    ListView {
        id: messages
        objectName: "messageListView"
        anchors.fill: parent
        visible: thread.content === 2
        clip: true
        model: thread.rows
        verticalLayoutDirection: ListView.BottomToTop
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: false
        // Distances from the oldest end, margins included: 0 at the newest message.
        readonly property real maxExtent:
            Math.max(0, contentHeight + topMargin + bottomMargin - height)
        readonly property real offset: maxExtent - (contentY - originY + topMargin)

        // A small gap under the newest message, and room at the oldest end for the spinner
        // while an older page loads. Margins and an item over the list rather than a header
        // and a footer: Qt 6.4 cannot make those under "ComponentBehavior: Bound".
        bottomMargin: Scaled.h(8)
        topMargin: thread.loadingMore ? loading.implicitHeight : Scaled.h(8)
        delegate: ThreadItem {
            required property var modelData
            required property int index
            objectName: "threadItem" + index
            width: messages.width
            row: modelData
            owner: thread
            actionActive: list.actionActive
            channelId: list.channelId
            onEditRequested: (message) => list.editRequested(message)
            onActionTaken: list.actionTaken()
        }

        onContentYChanged: if (moving) thread.scrolled(maxExtent, offset)
        onContentHeightChanged: fillCheck.restart()
        onHeightChanged: fillCheck.restart()
        onCountChanged: fillCheck.restart()

        ScrollBar.vertical: ScrollBar { objectName: "messageListScrollbar" }
    }

    CustomFooterLoading {
        id: loading
        objectName: "messageFooterLoading"
        anchors.top: messages.top
        anchors.horizontalCenter: messages.horizontalCenter
        visible: messages.visible && thread.loadingMore
    }

    // After the layout settles: a list shorter than its view asks for the next page.
    Timer {
        id: fillCheck
        interval: 0
        onTriggered: if (thread.content === 2) thread.laidOut(messages.contentHeight, messages.height)
    }
}
