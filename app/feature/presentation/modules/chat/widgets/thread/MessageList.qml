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

    // Brings the newest message into view, and keeps it there until the user scrolls away.
    function showNewest() {
        messages.atNewest = true
        messages.toNewest()
    }
    onBuyerIdChanged: showNewest()

    // Edit on an own message: the composer takes the message over.
    signal editRequested(var message)
    // Resend or Delete was started on a message: its action mode ends.
    signal actionTaken()

    MessageThread {
        id: thread
        objectName: "messageThread"
        buyerId: list.buyerId
        storeId: list.storeId
    }
    EffectToasts { target: thread }
    // The product cards' toasts, from the list that is shown.
    EffectToasts { target: MessageLinks; enabled: list.visible }

    MessageShimmer {
        objectName: "messageShimmer"
        anchors.fill: parent
        visible: thread.content === 0
    }
    MessagesErrorContent {
        anchors.fill: parent
        visible: thread.content === 1
        message: thread.failureText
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

        // Whether the thread shows its newest end. Only the user's scrolling changes it; while
        // it holds, the end stays in view as messages arrive or are sent and as the panels
        // under the list grow or shrink.
        property bool atNewest: true
        readonly property bool userScrolling: moving || scrollbar.pressed
        function keepNewest() {
            if (!atNewest || userScrolling || !visible)
                return
            toNewest()
            // Once more after the layout settles: rows made meanwhile may still change size.
            endKeeper.restart()
        }
        // The newest row's bottom, and the bottom margin under it, at the view's bottom edge
        // (Qt 6.4 leaves out the margin when it positions a bottom-to-top list at its start).
        function toNewest() {
            if (maxExtent > 0)
                contentY = originY + contentHeight + bottomMargin - height
            else
                positionViewAtBeginning()
        }

        onContentYChanged: {
            if (userScrolling)
                atNewest = offset <= Scaled.h(4)
            if (moving)
                thread.scrolled(maxExtent, offset)
        }
        onMovementEnded: atNewest = offset <= Scaled.h(4)
        onContentHeightChanged: { keepNewest(); fillCheck.restart() }
        onHeightChanged: { keepNewest(); fillCheck.restart() }
        onCountChanged: { keepNewest(); fillCheck.restart() }
        onVisibleChanged: keepNewest()

        ScrollBar.vertical: ScrollBar {
            id: scrollbar
            objectName: "messageListScrollbar"
            onPressedChanged: if (!pressed) messages.atNewest = messages.offset <= Scaled.h(4)
        }
    }

    CustomFooterLoading {
        id: loading
        objectName: "messageFooterLoading"
        anchors.top: messages.top
        anchors.horizontalCenter: messages.horizontalCenter
        visible: messages.visible && thread.loadingMore
    }

    Timer {
        id: endKeeper
        interval: 0
        onTriggered: if (messages.atNewest && !messages.userScrolling) messages.toNewest()
    }

    // After the layout settles: a list shorter than its view asks for the next page.
    Timer {
        id: fillCheck
        interval: 0
        onTriggered: if (thread.content === 2) thread.laidOut(messages.contentHeight, messages.height)
    }
}
