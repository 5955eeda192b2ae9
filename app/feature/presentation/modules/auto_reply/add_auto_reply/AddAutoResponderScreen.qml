pragma ComponentBehavior: Bound

import QtQuick
import Pelnari.Core
import Pelnari.Widgets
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

    AddAutoReplyCubit { id: writer; objectName: "addAutoReplyHolder" }
    StoreAutoReplyCubit { id: formStores; objectName: "formStoreHolder" }
    AutoReplyFormCubit {
        id: form
        objectName: "autoReplyFormHolder"
        stores: formStores
    }
    EffectToasts { target: form }
    EffectToasts { target: writer; enabled: panel.visible }
    Connections {
        target: writer
        function onStateChanged() {
            if (panel.visible && writer.state.succeeded)
                panel.closeRequested(true)
        }
    }

    function start(responder) {
        form.open(responder, panel.channelChoices)
        message.setText(form.state.content)
    }

    name: "autoReplyForm"
    title: form.state.editing ? qsTrId("auto_reply_edit_title") : qsTrId("auto_reply_add_title")
    cancelTitle: qsTrId("auto_reply_back")
    saveTitle: qsTrId("auto_reply_save")
    buttonWidth: Scaled.w(106)
    buttonHeight: Scaled.h(36)
    saveLoading: writer.state.saving
    onCancel: panel.closeRequested(false)
    onSave: {
        panel.forceActiveFocus()
        form.save(writer)
    }
    previewTitle: qsTrId("auto_reply_preview")
    previewContent: form.state.content
    previewImage: form.state.imagePath
    previewName: "autoReplyPreview"
    fieldSpacing: Scaled.h(14)

    Row {
        width: parent.width
        RequiredLabel { width: Scaled.w(190); y: Scaled.h(8); text: qsTrId("auto_reply_channel") }
        AutoReplyPicker {
            objectName: "autoReplyFormChannel"
            width: parent.width - Scaled.w(190)
            hint: qsTrId("auto_reply_select_channel")
            items: panel.channelChoices
            value: form.state.channelKey
            errorText: form.state.channelError
            onPicked: key => form.setChannel(key)
        }
    }
    Row {
        width: parent.width
        RequiredLabel { width: Scaled.w(190); y: Scaled.h(8); text: qsTrId("auto_reply_store") }
        AutoReplyPicker {
            objectName: "autoReplyFormStore"
            width: parent.width - Scaled.w(190)
            hint: qsTrId("auto_reply_select_shop")
            // Stores of an earlier showing are no choice before a channel is.
    items: form.state.channelKey === "" ? [] : formStores.state.choices
            loading: formStores.state.loading
            value: form.state.storeKey
            errorText: form.state.storeError
            onPicked: key => form.setStore(key)
        }
    }
    Row {
        width: parent.width
        RequiredLabel { width: Scaled.w(190); y: Scaled.h(8); text: qsTrId("auto_reply_message") }
        ContentAutoReplyTextField {
            id: message
            objectName: "autoReplyFormMessage"
            width: parent.width - Scaled.w(190)
            emoji: true
            errorText: form.state.messageError
            counterText: form.state.showCounter ? form.state.counter : ""
            onEdited: text => form.typed(text)
            onEmojiInserted: text => form.emojiInserted(text)
            onShortcutRequested: shortcuts.openFor(writer)
        }
    }
    QuickReplyImageField {
        x: Scaled.w(190)
        width: parent.width - Scaled.w(190)
        imagePath: form.state.imagePath
        busy: form.state.imageLoading
        onPicked: path => form.pickImage(path)
        onFailed: form.imagePickFailed()
        onDeleted: form.deleteImage()
    }

    ShortcutAutoReplyDialog {
        id: shortcuts
        onSelected: content => {
            form.insertShortcut(content)
            message.setText(form.state.content)
            message.focusAtEnd()
        }
    }
}
