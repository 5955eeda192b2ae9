pragma ComponentBehavior: Bound

import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply

// The wide add and edit panel over the template list: the form on two thirds of the width,
// a divider, the live preview on the rest. Only "Batal" / "Back" or a successful save
// closes it; a read-only template shows no Save.
ReplyFormPanel {
    id: panel
    objectName: "addQuickReplyScreen"

    property var groups: []
    property var categoryChoices: []
    property bool categoriesLoading: false
    required property CategoryQuickReplyCubit categories
    required property UpdateQuickReplyCubit writes

    signal closeRequested()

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

    name: "quickReplyForm"
    title: form.state.editing ? qsTrId("quick_reply_edit_title") : qsTrId("quick_reply_add_title")
    cancelTitle: qsTrId("quick_reply_back")
    saveTitle: qsTrId("quick_reply_save")
    saveVisible: form.state.mayEdit
    saveLoading: panel.writes.state.loading
    onCancel: panel.closeRequested()
    onSave: form.save(panel.writes)
    previewTitle: qsTrId("quick_reply_preview")
    previewContent: form.state.content
    previewImage: form.state.imagePath
    fieldSpacing: Scaled.h(12)

    QuickReplyNameField {
        width: parent.width
        label: qsTrId("quick_reply_template_name")
        holder: form
    }
    Row {
        width: parent.width
        height: Scaled.h(44)
        RequiredLabel {
            width: Scaled.w(190)
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("quick_reply_category")
        }
        TemplateCategoryField {
            width: parent.width - Scaled.w(190)
            height: parent.height
            loading: panel.categoriesLoading
            loadingName: "quickReplyFormCategoryLoading"
            items: panel.categoryChoices
            hint: qsTrId("quick_reply_select_item")
            holder: form
        }
    }
    QuickReplyContentField {
        id: contentField
        width: parent.width
        boxHeight: Scaled.h(140)
        label: qsTrId("quick_reply_message")
        holder: form
        EmoticonTooltip {
            objectName: "quickReplyEmoji"
            x: Scaled.w(190) + Scaled.w(6)
            y: Scaled.h(140) - height - Scaled.h(4)
            visible: form.state.mayEdit
            field: contentField.input
            onEmojiSelected: form.setContent(contentField.text)
        }
    }
    TemplateImageField {
        x: Scaled.w(190)
        width: parent.width - Scaled.w(190)
        holder: form
    }
    QuickReplyShortcutField {
        width: parent.width
        label: qsTrId("quick_reply_shortcut")
        holder: form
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
    LabelledFieldRow {
        id: sharingRow
        label: qsTrId("quick_reply_share_with")
        labelTop: 0
        TemplateSharing {
            width: sharingRow.fieldWidth
            groups: panel.groups
            holder: form
        }
    }
}
