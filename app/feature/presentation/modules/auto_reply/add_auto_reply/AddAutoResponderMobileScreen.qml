pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply
import Pelnari.AutoReply

// The phone add and edit form of a responder, a page of its own: channel, store, message
// and image one under another, each with its error under it. "Preview" and Save check the
// form and open the preview page, whose Save sends the responder; a successful save closes
// the form with `saved` set.
Rectangle {
    id: page
    objectName: "addAutoResponderMobileScreen"

    property var channelChoices: []
    // The preview page is over the form.
    property bool previewing: false

    signal closeRequested(bool saved)

    color: AppTheme.colors.scaffoldBackgroundColor

    AddAutoReplyCubit { id: writer; objectName: "addAutoReplyHolder" }
    StoreAutoReplyCubit { id: formStores; objectName: "formStoreHolder" }
    AutoReplyFormCubit {
        id: form
        objectName: "autoReplyFormHolder"
        narrow: true
        stores: formStores
    }
    EffectToasts { target: form }
    EffectToasts { target: writer; enabled: page.visible }
    Connections {
        target: writer
        function onStateChanged() {
            if (page.visible && writer.state.succeeded)
                page.closeRequested(true)
        }
    }

    function start(responder) {
        page.previewing = false
        form.open(responder, page.channelChoices)
        message.setText(form.state.content)
    }
    function preview() {
        page.forceActiveFocus()
        if (!writer.state.saving && form.validate())
            page.previewing = true
    }

    MouseArea { anchors.fill: parent; onClicked: page.forceActiveFocus() }

    ReplyFormMobileBar {
        id: titleBar
        width: parent.width
        name: "autoReplyFormMobile"
        title: form.state.editing ? qsTrId("auto_reply_mobile_edit_title") : qsTrId("auto_reply_tab")
        previewTitle: qsTrId("auto_reply_preview")
        closeTint: AppTheme.colors.iconColor
        previewTapMargin: Scaled.r(8)
        onBack: page.closeRequested(false)
        onPreview: page.preview()
    }

    Flickable {
        id: scroller
        anchors.top: titleBar.bottom
        anchors.bottom: saveButton.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.r(16)
        contentHeight: fields.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: CustomScrollbar {}

        Column {
            id: fields
            width: scroller.width
            spacing: Scaled.h(14)
            AutoReplyPicker {
                objectName: "autoReplyFormChannel"
                width: parent.width
                label: qsTrId("auto_reply_channel")
                hint: qsTrId("auto_reply_select_channel")
                items: page.channelChoices
                value: form.state.channelKey
                errorText: form.state.channelError
                onPicked: key => form.setChannel(key)
            }
            AutoReplyPicker {
                objectName: "autoReplyFormStore"
                width: parent.width
                label: qsTrId("auto_reply_store")
                hint: qsTrId("auto_reply_select_shop")
                // Stores of an earlier showing are no choice before a channel is.
                items: form.state.channelKey === "" ? [] : formStores.state.choices
                loading: formStores.state.loading
                value: form.state.storeKey
                errorText: form.state.storeError
                onPicked: key => form.setStore(key)
            }
            ContentAutoReplyTextField {
                id: message
                objectName: "autoReplyFormMessage"
                width: parent.width
                errorText: form.state.messageError
                counterText: form.state.showCounter ? form.state.counter : ""
                onEdited: text => form.typed(text)
                onShortcutRequested: shortcuts.openFor(writer)
            }
            QuickReplyImageField {
                id: imageField
                width: parent.width
                imagePath: form.state.imagePath
                busy: form.state.imageLoading
                onPicked: path => form.pickImage(path)
                onFailed: form.imagePickFailed()
                onDeleted: form.deleteImage()
            }
        }
    }
    CustomButton {
        id: saveButton
        objectName: "autoReplyFormMobileSave"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.r(16)
        height: Scaled.h(40)
        title: qsTrId("auto_reply_save")
        onTap: page.preview()
    }
    AppLoading {
        anchors.centerIn: parent
        visible: writer.state.saving
        ringWidth: Scaled.r(50)
        ringHeight: Scaled.r(50)
    }

    PreviewReplyQuickMobileScreen {
        anchors.fill: parent
        visible: page.previewing
        content: form.state.content
        imagePath: form.state.imagePath
        onBackRequested: page.previewing = false
        onSaveRequested: {
            page.previewing = false
            form.save(writer)
        }
    }

    ShortcutAutoReplyDialog {
        id: shortcuts
        onSelected: content => {
            form.insertShortcut(content)
            message.setText(form.state.content)
        }
    }
}
