pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply
import Pelnari.AutoReply

// The wide add and edit panel of a responder: the form on two thirds of the width, a line,
// the live preview on the rest. "Batal" / "Back" closes it without saving; a successful save
// closes it with `saved` set. Each `start` begins afresh with its own holders' state.
Rectangle {
    id: panel
    objectName: "addAutoResponderScreen"

    // The channel picker's items, from every store of the seller.
    property var channelChoices: []

    signal closeRequested(bool saved)

    radius: Scaled.r(16)
    color: AppTheme.colors.cardColor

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

    // Takes the taps that would reach the list below, and the keyboard focus.
    MouseArea { anchors.fill: parent; onClicked: panel.forceActiveFocus() }

    Item {
        id: left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: parent.width * 2 / 3

        Item {
            id: titleRow
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Scaled.r(20)
            height: Scaled.h(40)
            CustomText {
                objectName: "autoReplyFormTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: form.state.editing ? qsTrId("auto_reply_edit_title") : qsTrId("auto_reply_add_title")
                fontSize: Scaled.sp(18)
                font.weight: Font.Bold
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: Scaled.w(12)
                CustomButton {
                    objectName: "autoReplyFormBack"
                    width: Scaled.w(106)
                    height: Scaled.h(36)
                    buttonType: CustomButton.Outline
                    title: qsTrId("auto_reply_back")
                    onTap: panel.closeRequested(false)
                }
                CustomButton {
                    objectName: "autoReplyFormSave"
                    width: Scaled.w(106)
                    height: Scaled.h(36)
                    title: qsTrId("auto_reply_save")
                    isLoading: writer.state.saving
                    onTap: {
                        panel.forceActiveFocus()
                        form.save(writer)
                    }
                }
            }
        }

        Flickable {
            id: scroller
            anchors.top: titleRow.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Scaled.r(20)
            contentHeight: fields.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: CustomScrollbar {}

            Column {
                id: fields
                width: scroller.width - Scaled.w(12)
                spacing: Scaled.h(14)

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
            }
        }
    }
    Rectangle {
        id: divider
        anchors.left: left.right
        width: 1
        height: parent.height
        color: AppTheme.colors.primaryColorLight
    }
    Item {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: divider.right
        anchors.right: parent.right
        anchors.margins: Scaled.r(20)
        CustomText {
            id: previewTitle
            text: qsTrId("auto_reply_preview")
            font.weight: Font.Bold
        }
        Rectangle {
            anchors.top: previewTitle.bottom
            anchors.topMargin: Scaled.h(12)
            anchors.bottom: parent.bottom
            width: parent.width
            radius: Scaled.r(8)
            color: "transparent"
            border.width: 1
            border.color: AppTheme.colors.primaryColorLight
            Flickable {
                anchors.fill: parent
                anchors.margins: Scaled.r(10)
                contentHeight: preview.implicitHeight
                clip: true
                QuickReplyPreview {
                    id: preview
                    objectName: "autoReplyPreview"
                    width: parent.width
                    height: implicitHeight
                    content: form.state.content
                    imagePath: form.state.imagePath
                }
            }
        }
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
