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
        id: formHolders
        narrow: true
        shown: page.visible
        onSaved: page.closeRequested(true)
    }

    function start(responder) {
        page.previewing = false
        formHolders.form.open(responder, page.channelChoices)
        message.setText(formHolders.form.state.content)
    }
    function preview() {
        page.forceActiveFocus()
        if (!formHolders.writer.state.saving && formHolders.form.validate())
            page.previewing = true
    }

    MouseArea { anchors.fill: parent; onClicked: page.forceActiveFocus() }

    ReplyFormMobileBar {
        id: titleBar
        width: parent.width
        name: "autoReplyFormMobile"
        title: formHolders.form.state.editing ? qsTrId("auto_reply_mobile_edit_title") : qsTrId("auto_reply_tab")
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
            ResponderChannelPicker {
                width: parent.width
                holders: formHolders
                label: qsTrId("auto_reply_channel")
                items: page.channelChoices
            }
            ResponderStorePicker {
                width: parent.width
                holders: formHolders
                label: qsTrId("auto_reply_store")
            }
            ContentAutoReplyTextField {
                id: message
                objectName: "autoReplyFormMessage"
                width: parent.width
                errorText: formHolders.form.state.messageError
                counterText: formHolders.form.state.showCounter ? formHolders.form.state.counter : ""
                onEdited: text => formHolders.form.typed(text)
                onShortcutRequested: shortcuts.openFor(formHolders.writer)
            }
            ResponderImageField {
                width: parent.width
                holders: formHolders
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
    LargeLoading {
        anchors.centerIn: parent
        visible: formHolders.writer.state.saving
    }

    PreviewReplyQuickMobileScreen {
        anchors.fill: parent
        visible: page.previewing
        content: formHolders.form.state.content
        imagePath: formHolders.form.state.imagePath
        onBackRequested: page.previewing = false
        onSaveRequested: {
            page.previewing = false
            formHolders.form.save(formHolders.writer)
        }
    }

    ShortcutAutoReplyDialog {
        id: shortcuts
        onSelected: content => {
            formHolders.form.insertShortcut(content)
            message.setText(formHolders.form.state.content)
        }
    }
}
