import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply

// Adds a category or renames one: one name field of at most 15 characters. Save checks the
// name and hands it on; the dialog stays open until the write succeeds, and a failure
// leaves the typed name for another try.
Popup {
    id: dialog
    objectName: "updateCategoryDialog"

    property var category: null
    property string error: ""
    property bool waiting: false
    readonly property bool mobile: LayoutScale.isMobile

    signal addRequested(string name)
    signal editRequested(var category, string name)

    function openFor(category) {
        dialog.category = category
        dialog.error = ""
        dialog.waiting = false
        name.text = category ? category.categoryName : ""
        open()
    }
    // The page's writer reports how the save went.
    function settle(succeeded: bool) {
        if (!dialog.waiting)
            return
        dialog.waiting = false
        if (succeeded)
            close()
    }

    parent: T.Overlay.overlay
    modal: true
    T.Overlay.modal: ModalSurround { color: AppTheme.palette.scrim }
    closePolicy: Popup.NoAutoClose
    width: mobile ? (parent ? parent.width : Scaled.w(360)) : Scaled.w(440)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (mobile ? parent.height - height : (parent.height - height) / 2) : 0
    padding: Scaled.r(18)
    background: Rectangle {
        radius: Scaled.r(16)
        color: AppTheme.components.dialogBackground
    }

    Column {
        width: parent.width
        spacing: Scaled.h(12)
        DialogHeader {
            width: parent.width
            title: dialog.category ? qsTrId("quick_reply_edit_category") : qsTrId("quick_reply_add_category")
            dialog: dialog
        }
        RequiredLabel {
            text: qsTrId("quick_reply_category_name")
        }
        CustomInputTextFieldWidget {
            id: name
            objectName: "categoryNameField"
            width: parent.width
            hintText: qsTrId("quick_reply_category_name")
            inputType: InputValidation.Category
            initialErrorMessage: dialog.error
            error: dialog.error !== ""
            onEdited: text => dialog.error = ""
        }
        CustomButton {
            objectName: "categorySave"
            anchors.right: parent.right
            width: Scaled.w(120)
            height: Scaled.h(40)
            title: qsTrId("quick_reply_save")
            isLoading: dialog.waiting
            isEnabled: !dialog.waiting
            onTap: {
                const message = QuickReplyFields.categoryNameProblem(name.text)
                dialog.error = message
                if (message !== "")
                    return
                dialog.waiting = true
                if (dialog.category)
                    dialog.editRequested(dialog.category, name.text)
                else
                    dialog.addRequested(name.text)
            }
        }
    }
}
