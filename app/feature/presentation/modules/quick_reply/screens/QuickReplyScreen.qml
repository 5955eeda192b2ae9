pragma ComponentBehavior: Bound

import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply

// The wide quick-reply screen: one panel with the title, the category and add buttons, the
// filter bar and the grid of templates; the add and edit form lies over the whole panel.
Item {
    id: screen
    objectName: "quickReplyScreen"

    property bool isOnboarding: false
    // The page's holders.
    readonly property QuickReplyCubit templates: QuickReplyCubit
    readonly property CategoryQuickReplyCubit categories: CategoryQuickReplyCubit
    readonly property UpdateQuickReplyCubit templateWrites: UpdateQuickReplyCubit
    readonly property UpdateCategoryCubit categoryWrites: UpdateCategoryCubit

    property bool showForm: false

    TemplateListHolder {
        id: templateList
        templates: screen.templates
        writes: screen.templateWrites
        categories: screen.categories
        // A saved template closes the form; the list shows its toast and page 1 again.
        onSaved: screen.showForm = false
    }

    TapHandler { onTapped: screen.forceActiveFocus() }

    ReplyPanel {
        id: panel
        title: qsTrId("quick_reply_title")
        titleName: "quickReplyTitle"
        hint: qsTrId("quick_reply_onboarding_hint1") + "\n" + qsTrId("quick_reply_onboarding_hint2")
        hintName: "quickReplyOnboardingHint"
        hintShown: screen.isOnboarding
        buttons: [
            CustomButton {
                objectName: "quickReplyCategoriesButton"
                width: Scaled.w(140)
                height: Scaled.h(40)
                buttonType: CustomButton.Outline
                title: qsTrId("quick_reply_categories")
                onTap: {
                    screen.forceActiveFocus()
                    categoryDialog.open()
                }
            },
            CustomButton {
                objectName: "quickReplyAddButton"
                width: Scaled.w(140)
                height: Scaled.h(40)
                title: qsTrId("quick_reply_add_new")
                prefixIcon: ImagesPath.url("assets/svg/add_attach_mobile.svg")
                onTap: {
                    screen.forceActiveFocus()
                    formPanel.start(null)
                    screen.showForm = true
                }
            }
        ]

        QuickReplyFilterField {
            id: filter
            anchors.top: panel.header.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Scaled.r(20)
            listState: templateList.state
            onApplied: (search, categoryId) => templateList.applyFilter(search, categoryId)
            onResetRequested: templateList.resetAll()
        }

        QuickReplyTabletList {
            anchors.top: filter.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Scaled.r(20)
            list: templateList
            onEditRequested: quickReply => {
                formPanel.start(quickReply)
                screen.showForm = true
            }
            onDeleteRequested: quickReply => Qt.callLater(() => Confirmation.showDelete(
                qsTrId("quick_reply_delete_question"),
                () => screen.templateWrites.deleteQuickReply(quickReply)))
        }

        AddQuickReplyScreen {
            id: formPanel
            anchors.fill: parent
            visible: screen.showForm
            groups: templateList.state.groups
            categoryChoices: templateList.state.categoryChoices
            categoriesLoading: templateList.state.categoriesLoading
            categories: screen.categories
            writes: screen.templateWrites
            onCloseRequested: screen.showForm = false
        }
    }

    CategoryQuickReplyDialog {
        id: categoryDialog
        categories: screen.categories
        writes: screen.categoryWrites
    }
}
