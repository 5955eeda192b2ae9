import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The desktop composer: the text box (one line when empty, growing to six, then scrolling)
// over a row with the length counter and Send. It sends nothing itself: Send, the submit
// action and Enter (with Enter-to-send on) go to the conversation column, which also owns
// the text. While the open conversation is closed, `closedContent` takes its place.
Item {
    id: box
    objectName: "messageTextBox"

    required property CenterChatController controller
    // The shortcut picker's key walk, when a picker is open: Arrow Down enters its list.
    property ShortcutListKeys shortcutKeys: null
    // What stands in the composer's place while the conversation is closed.
    property Component closedContent: null
    property Component actions: null
    // What `actions` made, for the column to bind and listen to.
    readonly property alias actionsItem: actionsSlot.item
    // What `closedContent` made, while the conversation is closed.
    readonly property alias closedItem: closedSlot.item
    readonly property alias input: input

    implicitHeight: controller.closed ? closedSlot.height : frame.implicitHeight

    Loader {
        id: closedSlot
        objectName: "composerClosed"
        anchors.left: parent.left
        anchors.right: parent.right
        visible: box.controller.closed
        active: box.controller.closed
        sourceComponent: box.closedContent
        height: item ? (item as Item).implicitHeight : 0
    }

    Rectangle {
        id: frame
        objectName: "composerFrame"
        visible: !box.controller.closed
        anchors.left: parent.left
        anchors.right: parent.right
        implicitHeight: content.implicitHeight + 2 * Scaled.h(8)
        radius: Scaled.r(8)
        color: AppTheme.colors.cardColor
        border.color: input.activeFocus ? AppTheme.colors.primaryColor : AppTheme.colors.dividerColor
        border.width: 1

        Column {
            id: content
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Scaled.h(8)
            spacing: Scaled.h(6)

            ScrollView {
                id: scroll
                width: parent.width
                height: Math.min(input.implicitHeight, input.lineHeight * 6 + input.topPadding
                                 + input.bottomPadding)
                clip: true

                TextArea {
                    id: input
                    objectName: "composerInput"
                    textFormat: TextEdit.PlainText
                    readonly property real lineHeight: fontMetrics.lineSpacing
                    property bool writing: false
                    wrapMode: TextEdit.Wrap
                    font.pixelSize: Scaled.sp(14)
                    color: AppTheme.textTheme.bodyMedium.color
                    enabled: box.controller.textBoxEnabled
                    placeholderText: !box.controller.textBoxEnabled
                                     ? qsTrId("composer_unavailable")
                                     : box.controller.enterToSend
                                       ? qsTrId("composer_hint_enter").replace("\\n", "\n")
                                       : qsTrId("composer_hint")
                    placeholderTextColor: AppTheme.colors.hintColor
                    background: null
                    Component.onCompleted: text = box.controller.composerText

                    FontMetrics { id: fontMetrics; font: input.font }

                    // The agent's own changes follow the composer's rules; a text written by
                    // another part arrives through onComposerTextChanged below.
                    TextFilter {
                        id: filter
                        target: input
                        maximumLength: box.controller.maxLength
                    }
                    onTextChanged: {
                        if (!filter.pass() || writing || text === box.controller.composerText)
                            return
                        const kept = box.controller.textEdited(text)
                        if (kept !== text) {
                            writing = true
                            text = kept
                            cursorPosition = kept.length
                            writing = false
                        }
                    }
                    Keys.onPressed: (event) => {
                        if (event.key === Qt.Key_Down && box.shortcutKeys
                                && box.shortcutKeys.outsideKey(event.key))
                            return
                        event.accepted = box.controller.composerKey(event.key, event.modifiers,
                                                                     event.isAutoRepeat)
                    }
                }
            }

            Item {
                width: parent.width
                height: sendButton.height

                Loader {
                    id: actionsSlot
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: box.actions
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Scaled.w(12)

                    CustomText {
                        objectName: "composerCounter"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: box.controller.atMaxLength
                        text: box.controller.composerText.length + "/" + box.controller.maxLength
                        color: AppTheme.colors.hintColor
                        fontSize: Scaled.sp(12)
                    }
                    CustomButton {
                        id: sendButton
                        objectName: "composerSend"
                        width: Scaled.w(96)
                        height: Scaled.h(36)
                        title: qsTrId("composer_send")
                        onTap: {
                            input.forceActiveFocus()
                            box.controller.sendMessage()
                        }
                    }
                }
            }
        }
    }

    Connections {
        target: box.controller
        function onComposerTextChanged() {
            if (input.text === box.controller.composerText)
                return
            input.writing = true
            input.text = box.controller.composerText
            input.cursorPosition = input.length
            input.writing = false
        }
        function onFocusRequested(cursor: int) {
            input.forceActiveFocus()
            input.cursorPosition = Math.min(cursor, input.length)
        }
    }
}
