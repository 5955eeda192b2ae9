pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.ChatAssistant

// The preview chat as a buyer sees it: the shop's header, the conversation with the
// assistant's answers, "Regenerate" floating over it, and the input bar. Beside the form
// every question checks the form first; beside the detail it asks with the stored
// assistant.
Item {
    id: screen
    objectName: "simulateChatAssistantScreen"

    required property AIMessagesCubit messages
    property CollectionPromptsCubit form: null
    property ChatAssistantViewCubit view: null
    property ChatAssistantDetailCubit detail: null
    property bool phone: false
    property bool fromDetail: false
    // Phone: the long-pressed message shown over the blurred conversation.
    property var selectedMessage: null
    signal back()

    PreviewChatInput {
        id: input
        objectName: "previewChatInput"
        messages: screen.messages
        form: screen.form
        view: screen.view
        detail: screen.detail
        phone: screen.phone
        fromDetail: screen.fromDetail
        onAnswered: conversation.followEnd(Easing.InOutQuad)
    }
    EffectToasts { target: input }

    function afterAsking(outcome: int) {
        if (outcome === PreviewChatInput.Sent) {
            field.text = ""
            conversation.followEnd(Easing.OutQuad)
        }
        field.forceActiveFocus()
    }
    function sendTyped() { afterAsking(input.send(field.text)) }
    function regenerate() {
        const outcome = input.regenerate()
        afterAsking(outcome)
    }

    // The shop's header.
    Rectangle {
        id: header
        width: screen.width
        height: Scaled.h(52)
        color: AppTheme.colors.scaffoldBackgroundColor
        Row {
            anchors.left: parent.left
            anchors.leftMargin: Scaled.w(8)
            anchors.right: more.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: Scaled.w(8)
            Text {
                objectName: "simulateBack"
                anchors.verticalCenter: parent.verticalCenter
                text: "\u2190"
                color: AppTheme.textTheme.bodyMedium.color
                font.pixelSize: Scaled.sp(20)
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -Scaled.r(6)
                    onClicked: if (screen.phone) screen.back()
                }
            }
            IconTile {
                anchors.verticalCenter: parent.verticalCenter
                color: AppTheme.colors.primaryContainer
                picture: ImagesPath.url("assets/svg/ic_store_default.svg")
                pictureSize: Scaled.r(20)
            }
            CustomText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("assistant_store_name")
                fontSize: Scaled.sp(12)
                font.weight: Font.Bold
            }
        }
        Text {
            id: more
            anchors.right: parent.right
            anchors.rightMargin: Scaled.w(12)
            anchors.verticalCenter: parent.verticalCenter
            text: "\u22EF"
            color: AppTheme.textTheme.bodyMedium.color
            font.pixelSize: Scaled.sp(18)
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: AppTheme.colors.dividerColor
        }
    }

    BlurFilter {
        id: conversationArea
        anchors.top: header.bottom
        anchors.bottom: inputBar.top
        width: screen.width
        isBlur: screen.selectedMessage !== null
        AiMessageList {
            id: conversation
            width: conversationArea.width
            height: conversationArea.height
            rows: input.rows
            phone: screen.phone
            onSelected: message => {
                field.focus = false
                screen.selectedMessage = message
            }
        }
        // Phones: a touch on the conversation puts the keyboard away. Wide screens keep the
        // focus in the field. The press goes on to the list below, so it still scrolls and
        // its messages still take long presses.
        MouseArea {
            anchors.fill: parent
            enabled: screen.phone
            onPressed: (mouse) => {
                field.focus = false
                mouse.accepted = false
            }
        }
    }
    AIRegenerateButton {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: inputBar.top
        anchors.bottomMargin: Scaled.h(16)
        onClicked: screen.regenerate()
    }

    // The input bar.
    Rectangle {
        id: inputBar
        anchors.bottom: parent.bottom
        width: screen.width
        height: Math.min(box.implicitHeight, Scaled.h(140)) + 2 * Scaled.h(8)
        color: AppTheme.colors.scaffoldBackgroundColor
        Text {
            id: plus
            anchors.left: parent.left
            anchors.leftMargin: Scaled.w(12)
            anchors.verticalCenter: parent.verticalCenter
            text: "+"
            color: AppTheme.colors.primaryColor
            font.pixelSize: Scaled.sp(22)
        }
        Rectangle {
            id: box
            anchors.left: plus.right
            anchors.leftMargin: Scaled.w(10)
            anchors.right: send.left
            anchors.rightMargin: Scaled.w(8)
            anchors.verticalCenter: parent.verticalCenter
            implicitHeight: Math.min(field.contentHeight, 6 * field.font.pixelSize * 1.4)
                            + 2 * Scaled.h(8)
            height: Math.min(implicitHeight, Scaled.h(140))
            radius: Scaled.r(18)
            color: AppTheme.components.inputFill
            border.width: 1
            border.color: AppTheme.components.inputEnabledBorder
            Flickable {
                id: fieldScroll
                anchors.fill: parent
                anchors.leftMargin: Scaled.w(12)
                anchors.rightMargin: Scaled.w(12)
                anchors.topMargin: Scaled.h(8)
                anchors.bottomMargin: Scaled.h(8)
                clip: true
                contentHeight: field.contentHeight
                TextEdit {
                    id: field
                    objectName: "simulateMessageField"
                    width: fieldScroll.width
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    color: AppTheme.textTheme.bodyMedium.color
                    selectionColor: AppTheme.components.selectionColor
                    font.family: AppTheme.fontFamily
                    font.pixelSize: Scaled.sp(14)
                    // Typed or pasted text keeps what fits in 500 characters.
                    TextFilter {
                        id: filter
                        target: field
                        maximumLength: 500
                    }
                    onTextChanged: filter.pass()
                    Keys.onReturnPressed: event => {
                        if (event.modifiers & Qt.ShiftModifier) {
                            event.accepted = false
                            return
                        }
                        screen.sendTyped()
                    }
                    Keys.onEnterPressed: screen.sendTyped()
                    Text {
                        anchors.fill: parent
                        visible: field.text === ""
                        textFormat: Text.PlainText
                        text: qsTrId("composer_hint")
                        elide: Text.ElideRight
                        color: AppTheme.components.inputHint.color
                        font: field.font
                    }
                }
            }
        }
        IconTile {
            id: send
            objectName: "simulateSend"
            anchors.right: parent.right
            anchors.rightMargin: Scaled.w(12)
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(36)
            radius: width / 2
            color: AppTheme.colors.primaryColor
            picture: ImagesPath.url("assets/svg/icon_send.svg")
            pictureSize: Scaled.r(18)
            tint: AppTheme.palette.onFill
            MouseArea {
                anchors.fill: parent
                onClicked: screen.sendTyped()
            }
        }
    }

    // The selected message again, over the blurred conversation, with its copy chip. A tap
    // anywhere else, or the copy, ends the selection.
    Rectangle {
        objectName: "selectedMessageContent"
        visible: screen.selectedMessage !== null
        anchors.fill: conversationArea
        color: AppTheme.palette.shade
        MouseArea {
            anchors.fill: parent
            onClicked: screen.selectedMessage = null
        }
        AssistantMessageBubble {
            visible: screen.selectedMessage !== null
            x: Scaled.w(15)
            width: parent.width - 2 * x
            anchors.verticalCenter: parent.verticalCenter
            message: screen.selectedMessage ?? ({})
            maxBubbleWidth: parent.width * 0.75
            selected: true
            onCopyRequested: {
                input.copy(screen.selectedMessage.content)
                screen.selectedMessage = null
            }
        }
    }
}
