pragma ComponentBehavior: Bound

import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply

// The phone quick-reply screen: the template and category tabs, the filter panel, and the
// add and edit form as a page of its own over the list, with its preview page before Save.
Item {
    id: screen
    objectName: "quickReplyMobileScreen"

    property bool isOnboarding: false
    // The page's holders.
    readonly property QuickReplyCubit templates: QuickReplyCubit
    readonly property CategoryQuickReplyCubit categories: CategoryQuickReplyCubit
    readonly property UpdateQuickReplyCubit templateWrites: UpdateQuickReplyCubit
    readonly property UpdateCategoryCubit categoryWrites: UpdateCategoryCubit
    property int tabIndex: 0
    // 0 the tabs, 1 the form, 2 the preview before Save.
    property int shownPage: 0

    TemplateListHolder {
        id: templateList
        keepFilterAfterEdit: true
        templates: screen.templates
        writes: screen.templateWrites
        categories: screen.categories
        onSaved: screen.shownPage = 0
    }
    CategoryListCubit {
        id: categoryList
        objectName: "categoryListHolder"
        pageSize: 25
        categories: screen.categories
        writes: screen.categoryWrites
    }
    EffectToasts { target: categoryList }
    function openForm(quickReply) {
        formPage.start(quickReply)
        screen.shownPage = 1
    }

    ReplyPhoneList {
        anchors.fill: parent
        visible: screen.shownPage === 0
        title: qsTrId("quick_reply_title")
        titleName: "quickReplyMobileTitle"
        filterName: "quickReplyMobileFilter"
        filterVisible: screen.tabIndex === 0
        filtered: templateList.state.isFiltered
        onFilterTapped: filterPanel.openWith(templateList.state)
        addName: "quickReplyMobileAdd"
        addTitle: qsTrId("quick_reply_add_new")
        onAddTapped: {
            if (screen.tabIndex === 0)
                screen.openForm(null)
            else
                categoryForm.openFor(null)
        }
        bodyGap: Scaled.h(8)
        header: [
            Row {
                id: tabs
                width: parent.width
                Repeater {
                    model: [qsTrId("quick_reply_template_tab"), qsTrId("quick_reply_category")]
                    ReplyTab {
                        required property string modelData
                        required property int index
                        objectName: "quickReplyTab" + index
                        width: tabs.width / 2
                        height: Scaled.h(44)
                        text: modelData
                        selected: screen.tabIndex === index
                        onTapped: {
                            screen.tabIndex = index
                            if (index === 0)
                                templateList.reload()
                            else
                                categoryList.reload()
                        }
                    }
                }
            },
            // The chosen category, 12 px below the tabs, with its cross.
            Item {
                visible: screen.tabIndex === 0 && templateList.state.categoryKey !== ""
                width: parent.width
                height: Scaled.h(12) + chip.height
                Rectangle {
                    id: chip
                    objectName: "quickReplySelectedCategory"
                    x: Scaled.w(12)
                    y: Scaled.h(12)
                    width: chipText.implicitWidth + Scaled.w(44)
                    height: Scaled.h(32)
                    radius: height / 2
                    color: ColorConstants.bubbleUserMessage
                    CustomText {
                        id: chipText
                        anchors.left: parent.left
                        anchors.leftMargin: Scaled.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        text: templateList.state.categoryName
                    }
                    FlatIconButton {
                        objectName: "quickReplySelectedCategoryRemove"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        icon: ImagesPath.url("assets/svg/ic_close.svg")
                        onTap: templateList.applyFilter(templateList.state.search, -1)
                    }
                }
            }
        ]

        QuickReplyMobileList {
            anchors.fill: parent
            visible: screen.tabIndex === 0
            list: templateList
            busy: screen.templateWrites.state.loading
            onEditRequested: quickReply => screen.openForm(quickReply)
            onDeleteRequested: quickReply => Confirmation.showDelete(
                qsTrId("quick_reply_delete_template_named").arg(quickReply.templateName),
                () => screen.templateWrites.deleteQuickReply(quickReply))
        }
        CategoryMobileList {
            anchors.fill: parent
            visible: screen.tabIndex === 1
            list: categoryList
            busy: screen.categoryWrites.state.loading
            onSelected: category => {
                screen.tabIndex = 0
                templateList.applyFilter("", category.categoryId)
            }
            onEditRequested: category => categoryForm.openFor(category)
            onDeleteRequested: category => Confirmation.showDelete(
                qsTrId("quick_reply_delete_category_mobile").arg(category.categoryName),
                () => screen.categoryWrites.deleteCategory(category))
        }
    }

    AddQuickReplyMobileScreen {
        id: formPage
        anchors.fill: parent
        visible: screen.shownPage === 1
        groups: templateList.state.groups
        categoryChoices: templateList.state.categoryChoices
        categoriesLoading: templateList.state.categoriesLoading
        categories: screen.categories
        writes: screen.templateWrites
        onBackRequested: screen.shownPage = 0
        onPreviewRequested: (content, imagePath) => {
            previewPage.content = content
            previewPage.imagePath = imagePath
            screen.shownPage = 2
        }
    }
    PreviewReplyQuickMobileScreen {
        id: previewPage
        anchors.fill: parent
        visible: screen.shownPage === 2
        onBackRequested: screen.shownPage = 1
        onSaveRequested: formPage.save()
    }

    QuickReplyFilterPanel {
        id: filterPanel
        categories: screen.categories
        onApplied: (search, categoryId) => templateList.applyFilter(search, categoryId)
        onResetRequested: templateList.resetAll()
    }
    UpdateCategoryDialog {
        id: categoryForm
        writes: screen.categoryWrites
    }
}
