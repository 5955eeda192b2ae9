pragma ComponentBehavior: Bound

import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply

// The phone add and edit form, a page of its own: the fields one under another, each with
// its message under it, and Save (or the title bar's "Preview"), which opens the preview
// page whose Save sends the template. A read-only template shows neither.
Rectangle {
    id: page
    objectName: "addQuickReplyMobileScreen"

    property var groups: []
    property var categoryChoices: []
    property bool categoriesLoading: false
    required property CategoryQuickReplyCubit categories
    required property UpdateQuickReplyCubit writes

    signal backRequested()
    signal previewRequested(string content, string imagePath)

    color: AppTheme.colors.scaffoldBackgroundColor

    QuickReplyFormCubit {
        id: form
        objectName: "quickReplyFormHolder"
        narrow: true
    }
    EffectToasts { target: form }
    // Each showing starts afresh: with the template to edit, or none to add one.
    function start(quickReply) {
        page.categories.getAllCategoryList()
        form.open(quickReply)
    }
    function preview() {
        if (!page.writes.state.loading && form.validate())
            page.previewRequested(form.state.content, form.state.imagePath)
    }
    function save() {
        form.save(page.writes)
    }

    MouseArea { anchors.fill: parent; onClicked: page.forceActiveFocus() }

    ReplyFormMobileBar {
        id: titleBar
        width: parent.width
        name: "quickReplyFormMobile"
        title: form.state.editing ? qsTrId("quick_reply_edit_title") : qsTrId("quick_reply_add_title")
        previewTitle: qsTrId("quick_reply_preview")
        previewVisible: form.state.mayEdit
        onBack: page.backRequested()
        // The link's tap also leaves the fields, as any tap on the page does.
        onPreview: {
            page.forceActiveFocus()
            page.preview()
        }
    }
    Flickable {
        id: scroller
        anchors.top: titleBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: fields.implicitHeight + Scaled.h(24)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: fields
            x: Scaled.w(16)
            width: scroller.width - Scaled.w(32)
            spacing: Scaled.h(8)

            RequiredLabel { text: qsTrId("quick_reply_template_name") }
            QuickReplyNameField {
                width: parent.width
                boxHeight: Scaled.h(40)
                holder: form
            }
            RequiredLabel { text: qsTrId("quick_reply_category") }
            TemplateCategoryField {
                width: parent.width
                height: Scaled.h(40)
                loading: page.categoriesLoading
                loadingName: "quickReplyFormCategoryLoading"
                items: page.categoryChoices
                hint: qsTrId("quick_reply_select_category")
                holder: form
            }
            RequiredLabel { text: qsTrId("quick_reply_message") }
            QuickReplyContentField {
                width: parent.width
                boxHeight: Scaled.h(120)
                holder: form
            }
            TemplateImageField {
                width: parent.width
                holder: form
            }
            RequiredLabel { text: qsTrId("quick_reply_shortcut") }
            QuickReplyShortcutField {
                width: parent.width
                holder: form
            }
            CustomText {
                width: parent.width
                maxLines: 3
                wrapMode: Text.Wrap
                text: qsTrId("quick_reply_shortcut_help")
                fontSize: Scaled.sp(12)
                color: ColorConstants.colorPrimaryGreyText
            }
            RequiredLabel { text: qsTrId("quick_reply_share_with") }
            TemplateSharing {
                width: parent.width
                groups: page.groups
                holder: form
            }
            CustomButton {
                objectName: "quickReplyFormMobileSave"
                visible: form.state.mayEdit
                width: parent.width
                height: Scaled.h(44)
                title: qsTrId("quick_reply_save")
                isEnabled: !page.writes.state.loading
                onTap: page.preview()
            }
        }
    }
    LargeLoading {
        anchors.fill: parent
        visible: page.writes.state.loading
    }
}
