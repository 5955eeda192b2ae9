pragma ComponentBehavior: Bound

import QtQuick
import Pelnari.Core
import Pelnari.QuickReply
import Pelnari.AutoReply

// The wide add and edit panel of a responder: the form on two thirds of the width, a line,
// the live preview on the rest. "Batal" / "Back" closes it without saving; a successful save
// closes it with `saved` set. Each `start` begins afresh with its own holders' state.
ReplyFormPanel {
    id: panel
    objectName: "addAutoResponderScreen"

    // The channel picker's items, from every store of the seller.
    property var channelChoices: []

    signal closeRequested(bool saved)

    ResponderFormHolders {
        id: formHolders
        shown: panel.visible
        onSaved: panel.closeRequested(true)
    }

    function start(responder) {
        formHolders.form.open(responder, panel.channelChoices)
        message.setText(formHolders.form.state.content)
    }

    name: "autoReplyForm"
    title: formHolders.form.state.editing ? qsTrId("auto_reply_edit_title") : qsTrId("auto_reply_add_title")
    cancelTitle: qsTrId("auto_reply_back")
    saveTitle: qsTrId("auto_reply_save")
    buttonWidth: Scaled.w(106)
    buttonHeight: Scaled.h(36)
    saveLoading: formHolders.writer.state.saving
    onCancel: panel.closeRequested(false)
    onSave: {
        panel.forceActiveFocus()
        formHolders.form.save(formHolders.writer)
    }
    previewTitle: qsTrId("auto_reply_preview")
    previewContent: formHolders.form.state.content
    previewImage: formHolders.form.state.imagePath
    previewName: "autoReplyPreview"
    fieldSpacing: Scaled.h(14)

    LabelledFieldRow {
        id: channelRow
        label: qsTrId("auto_reply_channel")
        ResponderChannelPicker {
            width: channelRow.fieldWidth
            holders: formHolders
            items: panel.channelChoices
        }
    }
    LabelledFieldRow {
        id: storeRow
        label: qsTrId("auto_reply_store")
        ResponderStorePicker {
            width: storeRow.fieldWidth
            holders: formHolders
        }
    }
    LabelledFieldRow {
        id: messageRow
        label: qsTrId("auto_reply_message")
        ContentAutoReplyTextField {
            id: message
            objectName: "autoReplyFormMessage"
            width: messageRow.fieldWidth
            emoji: true
            errorText: formHolders.form.state.messageError
            counterText: formHolders.form.state.showCounter ? formHolders.form.state.counter : ""
            onEdited: text => formHolders.form.typed(text)
            onEmojiInserted: text => formHolders.form.emojiInserted(text)
            onShortcutRequested: shortcuts.openFor(formHolders.writer)
        }
    }
    ResponderImageField {
        x: Scaled.w(190)
        width: parent.width - Scaled.w(190)
        holders: formHolders
    }

    ShortcutAutoReplyDialog {
        id: shortcuts
        onSelected: content => {
            formHolders.form.insertShortcut(content)
            message.setText(formHolders.form.state.content)
            message.focusAtEnd()
        }
    }
}
