import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply

// Adds a category or renames one: one name field of at most 15 characters. Save checks the
// name and sends it; the dialog stays open until the write succeeds, and a failure
// leaves the typed name for another try.
Popup {
    id: dialog
    objectName: "updateCategoryDialog"

    required property UpdateCategoryCubit writes
    property var category: null
    property string error: ""
    property bool waiting: false
    readonly property bool mobile: LayoutScale.isMobile

    function openFor(category) {
        dialog.category = category
        dialog.error = ""
        dialog.waiting = false
        name.text = category ? category.categoryName : ""
        open()
    }
    // How the page's write went.
    function settle(succeeded: bool) {
        if (!dialog.waiting)
            return
        dialog.waiting = false
        if (succeeded)
            close()
    }
    Connections {
        target: dialog.writes
        enabled: dialog.visible
        function onStateChanged() {
            if (dialog.writes.state.saved)
                dialog.settle(true)
            else if (dialog.writes.state.failed)
                dialog.settle(false)
        }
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
                    dialog.writes.renameCategory(dialog.category, name.text)
                else
                    dialog.writes.addCategory(name.text)
            }
        }
    }
}
