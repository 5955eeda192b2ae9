pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// An own message on the right: attachment, text and status line ("sending", "Deleting", or
// the icon, time and sender's title), the actions mark of a message that did not arrive and,
// under it, the reason a message failed. On a phone a long press selects it for actions;
// selected (drawn in the overlay) it lists them under the bubble.
Item {
    id: user
    objectName: "messageUser"

    required property var row
    // The open conversation's marketplace, for the attachments that depend on it.
    property real channelId: -1
    // Some message of the conversation is selected for actions or being edited: failure
    // banners step aside meanwhile.
    property bool actionActive: false
    // Drawn in the overlay of the message acted on, not in the thread.
    property bool selected: false

    signal copyRequested()
    signal resendRequested()
    signal editRequested()
    signal removeRequested()

    readonly property real maxWidth: LayoutScale.isMobile
        ? LayoutScale.windowWidth * 0.75
        : Scaled.w(LayoutScale.windowWidth > 1700 ? 400 : 300)
    readonly property string title: row.senderTitle === 0 ? qsTrId("thread_system").toUpperCase()
                                  : row.senderTitle === 1 ? qsTrId("thread_seller_center").toUpperCase()
                                  : row.senderName
    // Not while it is being sent again: that send shows its own outcome.
    readonly property bool showBanner: row.failed && !row.busy && !actionActive
    readonly property bool showActions: selected && LayoutScale.isMobile && !row.busy
    // What the selected form offers: Copy for a delivered message with something to copy,
    // Resend, Edit and Delete for one that did not arrive. Text ids.
    readonly property var actionEntries: {
        if (row.undelivered || row.failed)
            return row.canEdit ? ["thread_resend", "thread_edit", "thread_delete"]
                               : ["thread_resend", "thread_delete"]
        return row.imageOnly ? [] : ["thread_copy"]
    }

    implicitHeight: line.height + (showBanner ? banner.height + Scaled.h(4) : 0)
                    + (actionList.height > 0 ? actionList.height + Scaled.h(6) : 0) + Scaled.h(4)

    function act(entry: string) {
        if (entry === "thread_copy")
            copyRequested()
        else if (entry === "thread_resend")
            resendRequested()
        else if (entry === "thread_edit")
            editRequested()
        else
            removeRequested()
    }

    Row {
        id: line
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(16)
        spacing: Scaled.w(6)
        layoutDirection: Qt.LeftToRight

        // Parts most messages do not show are made only in the rows that do (a Repeater of
        // one: a Loader cannot make a component bound to this file in Qt 6.4).
        Repeater {
            model: user.row.undelivered && !user.row.busy ? 1 : 0
            delegate: MessageActionsButton {
                anchors.verticalCenter: line.verticalCenter
                canEdit: user.row.canEdit
                onResendRequested: user.resendRequested()
                onEditRequested: user.editRequested()
                onRemoveRequested: user.removeRequested()
            }
        }
        MessageBubble {
            id: box
            row: user.row
            channelId: user.channelId
            maxWidth: user.maxWidth
            fill: ColorConstants.bubbleUserMessage
            footerWidth: status.implicitWidth
            sharpLeft: false
            // A sticker only when it failed.
            pressName: "messageUserPress"
            pressEnabled: LayoutScale.isMobile && !user.selected && !user.actionActive
                          && (!user.row.isSticker || user.row.failed)

            Row {
                id: status
                x: parent.width - width
                spacing: Scaled.w(4)
                TintedImage {
                    objectName: "messageStatusIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: user.row.status === 2
                    width: Scaled.w(user.row.statusIconWidth)
                    height: Scaled.h(user.row.statusIconHeight)
                    picture: ImagesPath.url(user.row.statusIcon)
                }
                CustomText {
                    objectName: "messageStatusText"
                    fontSize: Scaled.sp(10)
                    color: ColorConstants.labelMessage
                    text: user.row.status === 0 ? qsTrId("thread_sending")
                        : user.row.status === 1 ? qsTrId("thread_deleting")
                        : user.row.timeText + " - " + user.title
                }
            }
        }
    }
    Column {
        id: actionList
        anchors.top: line.bottom
        anchors.topMargin: Scaled.h(6)
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(16)
        Repeater {
            model: user.showActions && user.actionEntries.length > 0 ? 1 : 0
            delegate: Rectangle {
                objectName: "messageUserActions"
                width: Scaled.w(160)
                height: entries.implicitHeight
                radius: Scaled.r(8)
                color: AppTheme.colors.cardColor
                border.color: AppTheme.colors.dividerColor

                Column {
                    id: entries
                    width: parent.width
                    Repeater {
                        model: user.actionEntries
                        delegate: Item {
                            id: entry
                            required property string modelData
                            required property int index
                            objectName: "messageUserAction" + index
                            width: entries.width
                            height: Scaled.h(40)

                            CustomText {
                                objectName: "messageUserActionText"
                                anchors.verticalCenter: parent.verticalCenter
                                x: Scaled.w(14)
                                fontSize: Scaled.sp(14)
                                color: entry.modelData === "thread_delete"
                                       ? AppTheme.colors.error : AppTheme.textTheme.bodyMedium.color
                                text: qsTrId(entry.modelData)
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: user.act(entry.modelData)
                            }
                        }
                    }
                }
            }
        }
    }
    Column {
        id: banner
        anchors.top: line.bottom
        anchors.topMargin: Scaled.h(4)
        width: parent.width
        Repeater {
            model: user.showBanner ? 1 : 0
            delegate: Rectangle {
                objectName: "messageFailureBanner"
                width: banner.width
                height: bannerText.implicitHeight + 2 * Scaled.h(6)
                color: user.row.outcomeUnknown ? AppTheme.palette.unknownFill
                                               : AppTheme.palette.failureFill

                Text {
                    id: bannerText
                    objectName: "messageFailureText"
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    width: parent.width - 2 * Scaled.w(16)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.family: AppTheme.fontFamily
                    font.pixelSize: Scaled.sp(12)
                    color: user.row.outcomeUnknown ? AppTheme.palette.unknownText
                                                   : AppTheme.colors.error
                    text: user.row.failureTextId !== "" ? qsTrId(user.row.failureTextId)
                                                        : user.row.failureText
                }
            }
        }
    }
}
