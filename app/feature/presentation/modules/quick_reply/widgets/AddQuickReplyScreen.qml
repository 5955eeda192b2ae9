pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply

// The wide add and edit panel over the template list: the form on two thirds of the width,
// a divider, the live preview on the rest. Only "Batal" / "Back" or a successful save
// closes it; a read-only template shows no Save.
Rectangle {
    id: panel
    objectName: "addQuickReplyScreen"

    property var groups: []
    property var categoryChoices: []
    property bool categoriesLoading: false
    required property CategoryQuickReplyCubit categories
    required property UpdateQuickReplyCubit writes

    signal closeRequested()

    radius: Scaled.r(16)
    color: AppTheme.colors.cardColor

    QuickReplyFormCubit {
        id: form
        objectName: "quickReplyFormHolder"
    }
    EffectToasts { target: form }
    // Each showing starts afresh: with the template to edit, or none to add one.
    function start(quickReply) {
        panel.categories.getAllCategoryList()
        form.open(quickReply)
    }

    // Takes the keys and taps that would reach the list below.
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
                objectName: "quickReplyFormTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: form.state.editing ? qsTrId("quick_reply_edit_title") : qsTrId("quick_reply_add_title")
                fontSize: Scaled.sp(18)
                font.weight: Font.Bold
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: Scaled.w(12)
                CustomButton {
                    objectName: "quickReplyFormBack"
                    width: Scaled.w(110)
                    height: Scaled.h(40)
                    buttonType: CustomButton.Outline
                    title: qsTrId("quick_reply_back")
                    onTap: panel.closeRequested()
                }
                CustomButton {
                    objectName: "quickReplyFormSave"
                    visible: form.state.mayEdit
                    width: Scaled.w(110)
                    height: Scaled.h(40)
                    title: qsTrId("quick_reply_save")
                    isLoading: panel.writes.state.loading
                    onTap: form.save(panel.writes)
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
                spacing: Scaled.h(12)

                QuickReplyTextField {
                    objectName: "quickReplyName"
                    width: parent.width
                    rule: QuickReplyTextField.Name
                    label: qsTrId("quick_reply_template_name")
                    hint: qsTrId("quick_reply_template_name_hint")
                    initialText: form.state.name
                    editable: form.state.mayEdit
                    errorText: form.state.nameError
                    onEdited: text => form.setName(text)
                }
                Row {
                    width: parent.width
                    height: Scaled.h(44)
                    RequiredLabel {
                        width: Scaled.w(190)
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("quick_reply_category")
                    }
                    Item {
                        width: parent.width - Scaled.w(190)
                        height: parent.height
                        CustomShimmer {
                            anchors.fill: parent
                            visible: panel.categoriesLoading
                        }
                        CustomDropdownWidget {
                            objectName: "quickReplyFormCategory"
                            anchors.fill: parent
                            visible: !panel.categoriesLoading
                            fieldHeight: Scaled.h(40)
                            items: panel.categoryChoices
                            value: form.state.categoryKey
                            readOnly: !form.state.mayEdit
                            hint: qsTrId("quick_reply_select_item")
                            onPicked: key => form.setCategory(key === "" ? -1 : Number(key))
                        }
                    }
                }
                QuickReplyTextField {
                    id: contentField
                    objectName: "quickReplyContent"
                    width: parent.width
                    rule: QuickReplyTextField.Content
                    multiLine: true
                    boxHeight: Scaled.h(140)
                    label: qsTrId("quick_reply_message")
                    hint: qsTrId("quick_reply_message_hint")
                    initialText: form.state.content
                    editable: form.state.mayEdit
                    errorText: form.state.contentError
                    onEdited: text => form.setContent(text)
                    EmoticonTooltip {
                        objectName: "quickReplyEmoji"
                        x: Scaled.w(190) + Scaled.w(6)
                        y: Scaled.h(140) - height - Scaled.h(4)
                        visible: form.state.mayEdit
                        field: contentField.input
                        onEmojiSelected: form.setContent(contentField.text)
                    }
                }
                QuickReplyImageField {
                    x: Scaled.w(190)
                    width: parent.width - Scaled.w(190)
                    imagePath: form.state.imagePath
                    busy: form.state.imageLoading
                    editable: form.state.mayEdit
                    onPicked: path => form.pickImage(path)
                    onFailed: form.imagePickFailed()
                    onDeleted: form.deleteImage()
                }
                QuickReplyTextField {
                    objectName: "quickReplyShortcut"
                    width: parent.width
                    rule: QuickReplyTextField.Shortcut
                    prefix: "/"
                    boxHeight: Scaled.h(40)
                    label: qsTrId("quick_reply_shortcut")
                    hint: qsTrId("quick_reply_shortcut")
                    initialText: form.state.shortcut
                    editable: form.state.mayEdit
                    errorText: form.state.shortcutError
                    onEdited: text => form.setShortcut(text)
                }
                CustomText {
                    x: Scaled.w(190)
                    width: parent.width - Scaled.w(190)
                    maxLines: 2
                    wrapMode: Text.Wrap
                    text: qsTrId("quick_reply_shortcut_help")
                    fontSize: Scaled.sp(12)
                    color: ColorConstants.colorPrimaryGreyText
                }
                Row {
                    width: parent.width
                    RequiredLabel {
                        width: Scaled.w(190)
                        text: qsTrId("quick_reply_share_with")
                    }
                    QuickReplySharing {
                        width: parent.width - Scaled.w(190)
                        scope: form.state.shareScope
                        groups: panel.groups
                        groupKey: form.state.groupKey
                        groupError: form.state.groupError
                        editable: form.state.mayEdit
                        onScopePicked: scope => form.setShareScope(scope)
                        onGroupPicked: key => form.setGroup(key)
                    }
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
            text: qsTrId("quick_reply_preview")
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
                    width: parent.width
                    height: implicitHeight
                    content: form.state.content
                    imagePath: form.state.imagePath
                }
            }
        }
    }
}
