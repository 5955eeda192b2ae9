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

    ResponderFormHolders {
        id: holders
        narrow: true
        shown: page.visible
        onSaved: page.closeRequested(true)
    }

    function start(responder) {
        page.previewing = false
        holders.form.open(responder, page.channelChoices)
        message.setText(holders.form.state.content)
    }
    function preview() {
        page.forceActiveFocus()
        if (!holders.writer.state.saving && holders.form.validate())
            page.previewing = true
    }

    MouseArea { anchors.fill: parent; onClicked: page.forceActiveFocus() }

    ReplyFormMobileBar {
        id: titleBar
        width: parent.width
        name: "autoReplyFormMobile"
        title: holders.form.state.editing ? qsTrId("auto_reply_mobile_edit_title") : qsTrId("auto_reply_tab")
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
                value: holders.form.state.channelKey
                errorText: holders.form.state.channelError
                onPicked: key => holders.form.setChannel(key)
            }
            AutoReplyPicker {
                objectName: "autoReplyFormStore"
                width: parent.width
                label: qsTrId("auto_reply_store")
                hint: qsTrId("auto_reply_select_shop")
                // Stores of an earlier showing are no choice before a channel is.
                items: holders.form.state.channelKey === "" ? [] : holders.stores.state.choices
                loading: holders.stores.state.loading
                value: holders.form.state.storeKey
                errorText: holders.form.state.storeError
                onPicked: key => holders.form.setStore(key)
            }
            ContentAutoReplyTextField {
                id: message
                objectName: "autoReplyFormMessage"
                width: parent.width
                errorText: holders.form.state.messageError
                counterText: holders.form.state.showCounter ? holders.form.state.counter : ""
                onEdited: text => holders.form.typed(text)
                onShortcutRequested: shortcuts.openFor(holders.writer)
            }
            QuickReplyImageField {
                id: imageField
                width: parent.width
                imagePath: holders.form.state.imagePath
                busy: holders.form.state.imageLoading
                onPicked: path => holders.form.pickImage(path)
                onFailed: holders.form.imagePickFailed()
                onDeleted: holders.form.deleteImage()
            }
        }
    }
    PageFootButton {
        id: saveButton
        objectName: "autoReplyFormMobileSave"
        inset: Scaled.r(16)
        height: Scaled.h(40)
        title: qsTrId("auto_reply_save")
        onTap: page.preview()
    }
    AppLoading {
        anchors.centerIn: parent
        visible: holders.writer.state.saving
        ringWidth: Scaled.r(50)
        ringHeight: Scaled.r(50)
    }

    PreviewReplyQuickMobileScreen {
        anchors.fill: parent
        visible: page.previewing
        content: holders.form.state.content
        imagePath: holders.form.state.imagePath
        onBackRequested: page.previewing = false
        onSaveRequested: {
            page.previewing = false
            holders.form.save(holders.writer)
        }
    }

    ShortcutAutoReplyDialog {
        id: shortcuts
        onSelected: content => {
            holders.form.insertShortcut(content)
            message.setText(holders.form.state.content)
        }
    }
}
