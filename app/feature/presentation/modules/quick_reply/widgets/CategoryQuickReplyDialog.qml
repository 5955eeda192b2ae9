pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply

// The wide categories dialog: a search that waits for the typing to pause, "Add New", and
// the paged list with edit and delete on each row. Only its close cross closes it.
Popup {
    id: dialog
    objectName: "categoryQuickReplyDialog"

    required property CategoryQuickReplyCubit categories
    required property UpdateCategoryCubit writes

    parent: T.Overlay.overlay
    modal: true
    T.Overlay.modal: ModalSurround { color: AppTheme.palette.scrim }
    closePolicy: Popup.NoAutoClose
    width: Math.min(Scaled.w(520), parent ? parent.width - Scaled.w(40) : Scaled.w(520))
    height: Math.min(Scaled.h(560), parent ? parent.height - Scaled.h(40) : Scaled.h(560))
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    padding: Scaled.r(18)
    background: Rectangle {
        radius: Scaled.r(16)
        color: AppTheme.components.dialogBackground
    }
    onOpened: {
        search.text = ""
        categoryList.reload()
    }
    onClosed: categoryList.close()

    CategoryListCubit {
        id: categoryList
        objectName: "categoryListHolder"
        pageSize: 15
        categories: dialog.categories
        writes: dialog.writes
    }
    EffectToasts { target: categoryList }

    Item {
        anchors.fill: parent
        DialogHeader {
            id: header
            width: parent.width
            title: qsTrId("quick_reply_category")
            dialog: dialog
        }
        Row {
            id: tools
            anchors.top: header.bottom
            anchors.topMargin: Scaled.h(12)
            width: parent.width
            spacing: Scaled.w(12)
            CustomInputTextFieldWidget {
                id: search
                objectName: "categoryDialogSearch"
                width: parent.width - add.width - parent.spacing
                hintText: qsTrId("quick_reply_search")
                validate: false
                onEdited: text => categoryList.searchTyped(text)
            }
            CustomButton {
                id: add
                objectName: "categoryDialogAdd"
                width: Scaled.w(130)
                height: Scaled.h(40)
                title: qsTrId("quick_reply_add_new")
                prefixIcon: ImagesPath.url("assets/svg/add_attach_mobile.svg")
                onTap: categoryForm.openFor(null)
            }
        }
        Item {
            anchors.top: tools.bottom
            anchors.topMargin: Scaled.h(12)
            anchors.bottom: parent.bottom
            width: parent.width
            ListStates {
                anchors.fill: parent
                loading: categoryList.state.loading
                failed: false
                empty: false
                placeholderHeight: Scaled.h(44)
            }
            CustomText {
                objectName: "categoryDialogEmpty"
                anchors.centerIn: parent
                visible: !categoryList.state.loading && categoryList.state.empty
                text: qsTrId("quick_reply_category_empty")
            }
            CategoryRows {
                objectName: "categoryDialogList"
                anchors.fill: parent
                visible: !categoryList.state.loading && !categoryList.state.empty
                list: categoryList
                rowName: "categoryDialogRow"
                pullName: "categoryDialogPull"
                rowInset: Scaled.w(12)
                ScrollBar.vertical: CustomScrollbar {}
                onEditRequested: category => categoryForm.openFor(category)
                onDeleteRequested: category => Confirmation.showDelete(
                    qsTrId("quick_reply_delete_category").arg(category.categoryName),
                    () => dialog.writes.deleteCategory(category))
            }
            LargeLoading {
                anchors.fill: parent
                visible: dialog.writes.state.loading
            }
        }
    }

    UpdateCategoryDialog {
        id: categoryForm
        writes: dialog.writes
    }
}
