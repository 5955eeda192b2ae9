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
        id: holders
        shown: panel.visible
        onSaved: panel.closeRequested(true)
    }

    function start(responder) {
        holders.form.open(responder, panel.channelChoices)
        message.setText(holders.form.state.content)
    }

    name: "autoReplyForm"
    title: holders.form.state.editing ? qsTrId("auto_reply_edit_title") : qsTrId("auto_reply_add_title")
    cancelTitle: qsTrId("auto_reply_back")
    saveTitle: qsTrId("auto_reply_save")
    buttonWidth: Scaled.w(106)
    buttonHeight: Scaled.h(36)
    saveLoading: holders.writer.state.saving
    onCancel: panel.closeRequested(false)
    onSave: {
        panel.forceActiveFocus()
        holders.form.save(holders.writer)
    }
    previewTitle: qsTrId("auto_reply_preview")
    previewContent: holders.form.state.content
    previewImage: holders.form.state.imagePath
    previewName: "autoReplyPreview"
    fieldSpacing: Scaled.h(14)

    LabelledFieldRow {
        id: channelRow
        label: qsTrId("auto_reply_channel")
        AutoReplyPicker {
            objectName: "autoReplyFormChannel"
            width: channelRow.fieldWidth
            hint: qsTrId("auto_reply_select_channel")
            items: panel.channelChoices
            value: holders.form.state.channelKey
            errorText: holders.form.state.channelError
            onPicked: key => holders.form.setChannel(key)
        }
    }
    LabelledFieldRow {
        id: storeRow
        label: qsTrId("auto_reply_store")
        AutoReplyPicker {
            objectName: "autoReplyFormStore"
            width: storeRow.fieldWidth
            hint: qsTrId("auto_reply_select_shop")
            // Stores of an earlier showing are no choice before a channel is.
            items: holders.form.state.channelKey === "" ? [] : holders.stores.state.choices
            loading: holders.stores.state.loading
            value: holders.form.state.storeKey
            errorText: holders.form.state.storeError
            onPicked: key => holders.form.setStore(key)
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
            errorText: holders.form.state.messageError
            counterText: holders.form.state.showCounter ? holders.form.state.counter : ""
            onEdited: text => holders.form.typed(text)
            onEmojiInserted: text => holders.form.emojiInserted(text)
            onShortcutRequested: shortcuts.openFor(holders.writer)
        }
    }
    QuickReplyImageField {
        x: Scaled.w(190)
        width: parent.width - Scaled.w(190)
        imagePath: holders.form.state.imagePath
        busy: holders.form.state.imageLoading
        onPicked: path => holders.form.pickImage(path)
        onFailed: holders.form.imagePickFailed()
        onDeleted: holders.form.deleteImage()
    }

    ShortcutAutoReplyDialog {
        id: shortcuts
        onSelected: content => {
            holders.form.insertShortcut(content)
            message.setText(holders.form.state.content)
            message.focusAtEnd()
        }
    }
}
