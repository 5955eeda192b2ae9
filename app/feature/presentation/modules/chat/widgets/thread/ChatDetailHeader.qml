import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The header of the open conversation: buyer, store and marketplace, the need-admin and tag
// chips and the assignment; on desktop a panel with the sentiment and asked-about banners
// under it, on phones an app bar with a way back.
Item {
    id: header
    objectName: "chatDetailHeader"

    // Shown on phones when the conversation has no name of its own.
    property string buyerName: ""
    property real barHeight: Scaled.h(52)
    // Extra controls at the header's right end (the AI switch, the conversation actions).
    default property alias trailing: trailingRow.data

    signal backRequested()

    ConversationHeader { id: conversation; objectName: "conversationHeader" }

    readonly property string shownName: conversation.buyerName !== "" ? conversation.buyerName
                                                                      : header.buyerName
    // The tag chip's text: the level's name, or the tag's own label.
    readonly property string tagText: conversation.tagLevel === 1 ? qsTrId("thread_tag_high")
                                    : conversation.tagLevel === 2 ? qsTrId("thread_tag_med")
                                    : conversation.tagLevel === 3 ? qsTrId("thread_tag_low")
                                    : conversation.tagLabel
    // Never shorter than its lines: the text can be larger than the bar's scale.
    // The phone title's width for the buyer and store names: what the back arrow, the picture,
    // the separator, the AI switch and the actions leave.
    readonly property real phoneNameRoom: Math.max(0, width - phoneLines.x - phoneSwitch.width
                                                      - Scaled.w(100))
    implicitHeight: LayoutScale.isMobile ? Math.max(barHeight, phoneLines.implicitHeight + Scaled.h(8))
                  : conversation.hasConversation ? pinned.y + pinned.height : 0

    // Desktop panel.
    Rectangle {
        id: panel
        visible: !LayoutScale.isMobile && conversation.hasConversation
        width: parent.width
        height: Scaled.h(64)
        radius: Scaled.r(12)
        color: AppTheme.colors.cardColor
        border.color: AppTheme.colors.dividerColor

        Column {
            anchors.left: parent.left
            anchors.leftMargin: Scaled.w(16)
            anchors.right: trailingRow.left
            anchors.rightMargin: Scaled.w(10)
            anchors.verticalCenter: parent.verticalCenter
            spacing: Scaled.h(4)

            Row {
                spacing: Scaled.w(6)
                width: parent.width
                CustomText {
                    objectName: "headerBuyerName"
                    text: conversation.buyerName !== "" ? conversation.buyerName : "-"
                    font.bold: true
                    fontSize: Scaled.sp(15)
                    width: Math.min(implicitWidth, parent.width * 0.5)
                }
                CustomText { text: "|"; fontSize: Scaled.sp(15); color: AppTheme.colors.hintColor }
                TintedImage {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: conversation.channelIcon !== ""
                    width: Scaled.r(16)
                    height: Scaled.r(16)
                    picture: conversation.channelIcon !== "" ? ImagesPath.url(conversation.channelIcon) : ""
                }
                CustomText {
                    objectName: "headerStoreName"
                    text: conversation.storeName !== "" ? conversation.storeName : "-"
                    fontSize: Scaled.sp(14)
                    width: Math.min(implicitWidth, parent.width * 0.4)
                }
            }
            Row {
                spacing: Scaled.w(6)
                width: parent.width
                WarningStatusClip {
                    objectName: "headerNeedAdmin"
                    visible: conversation.needsAdmin
                }
                HeaderChip {
                    objectName: "headerTag"
                    visible: conversation.hasTag
                    text: header.tagText
                    chipColor: conversation.tagColor
                }
                Row {
                    visible: conversation.showAssignment
                    spacing: Scaled.w(4)
                    AssetIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        size: Scaled.r(14)
                        asset: "assets/svg/ic_assign.svg"
                        tint: AppTheme.colors.hintColor
                    }
                    CustomText {
                        objectName: "headerAssignment"
                        fontSize: Scaled.sp(12)
                        color: AppTheme.colors.hintColor
                        text: qsTrId("thread_assigned_to") + " " + conversation.assignee
                    }
                }
            }
        }
        Row {
            id: trailingRow
            anchors.right: headerActions.left
            anchors.rightMargin: Scaled.w(10)
            anchors.verticalCenter: parent.verticalCenter
            spacing: Scaled.w(10)
            visible: !conversation.closed
            AIChatAssistantButton {
                objectName: "headerAiSwitch"
                anchors.verticalCenter: parent.verticalCenter
                margin: Scaled.w(10)
            }
        }
        ActionsBuyerButton {
            id: headerActions
            objectName: "headerActionsBuyerButton"
            anchors.right: parent.right
            anchors.rightMargin: Scaled.w(10)
            anchors.verticalCenter: parent.verticalCenter
            visible: !conversation.closed
            width: visible ? implicitWidth : 0
            alwaysShow: true
            inHeader: true
            buyerId: conversation.buyerId
        }
    }
    SentimentDescriptionContent {
        id: sentiment
        visible: !LayoutScale.isMobile && conversation.hasConversation && icon !== ""
        anchors.top: panel.bottom
        anchors.topMargin: Scaled.h(6)
        anchors.horizontalCenter: parent.horizontalCenter
        sentiment: conversation.sentiment
        description: conversation.sentimentDescription
    }
    AttachmentPinnedView {
        id: pinned
        objectName: "headerAttachmentPinnedView"
        visible: kind !== 0 && !LayoutScale.isMobile && conversation.hasConversation
        anchors.top: sentiment.visible ? sentiment.bottom : panel.bottom
        anchors.topMargin: visible ? Scaled.h(6) : 0
        anchors.left: parent.left
        anchors.right: parent.right
    }

    // Phone app bar.
    Rectangle {
        visible: LayoutScale.isMobile
        anchors.fill: parent
        color: AppTheme.colors.cardColor

        Row {
            anchors.left: parent.left
            anchors.leftMargin: Scaled.w(4)
            anchors.verticalCenter: parent.verticalCenter
            spacing: Scaled.w(6)

            ToolButton {
                objectName: "headerBack"
                anchors.verticalCenter: parent.verticalCenter
                text: "\u2190"
                onClicked: header.backRequested()
            }
            CustomProfilePicture {
                anchors.verticalCenter: parent.verticalCenter
                width: Scaled.r(34)
                height: Scaled.r(34)
                imageUrl: conversation.thumbnail
                name: header.shownName !== "" ? header.shownName : "B"
                color: conversation.hasConversation ? conversation.profileColor : AppTheme.colors.primary
            }
            Column {
                id: phoneLines
                anchors.verticalCenter: parent.verticalCenter
                spacing: Scaled.h(2)
                Row {
                    spacing: Scaled.w(4)
                    CustomText {
                        objectName: "headerPhoneBuyerName"
                        text: header.shownName
                        font.bold: true
                        fontSize: Scaled.sp(13)
                        // Names give way (with an ellipsis) to the AI switch and the actions.
                        width: Math.min(implicitWidth, header.phoneNameRoom * 0.6)
                    }
                    CustomText {
                        visible: conversation.hasConversation
                        text: " | "
                        fontSize: Scaled.sp(13)
                    }
                    TintedImage {
                        visible: conversation.channelIcon !== ""
                        anchors.verticalCenter: parent.verticalCenter
                        width: Scaled.r(12)
                        height: Scaled.r(12)
                        picture: conversation.channelIcon !== "" ? ImagesPath.url(conversation.channelIcon) : ""
                    }
                    CustomText {
                        text: conversation.storeName
                        font.bold: true
                        fontSize: Scaled.sp(13)
                        width: Math.min(implicitWidth, header.phoneNameRoom * 0.4)
                    }
                }
                Row {
                    visible: conversation.needsAdmin || conversation.hasTag
                    spacing: Scaled.w(4)
                    WarningStatusClip {
                        objectName: "headerPhoneNeedAdmin"
                        visible: conversation.needsAdmin
                    }
                    HeaderChip {
                        visible: conversation.hasTag
                        text: header.tagText
                        chipColor: conversation.tagColor
                        fontSize: Scaled.sp(6)
                    }
                }
                CustomText {
                    visible: conversation.showAssignmentPhone
                    fontSize: Scaled.sp(10)
                    color: AppTheme.colors.hintColor
                    text: qsTrId("thread_assigned_to") + " " + conversation.assignee
                }
            }
            AIChatAssistantButton {
                id: phoneSwitch
                objectName: "headerPhoneAiSwitch"
                anchors.verticalCenter: parent.verticalCenter
                leftMargin: Scaled.w(6)
                rightMargin: 0
            }
        }
        ActionsBuyerButton {
            objectName: "headerPhoneActionsBuyerButton"
            anchors.right: parent.right
            anchors.rightMargin: Scaled.w(12)
            anchors.verticalCenter: parent.verticalCenter
            visible: conversation.hasConversation && !conversation.closed
            alwaysShow: true
            inHeader: true
            buyerId: conversation.buyerId
        }
    }
}
