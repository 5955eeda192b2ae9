import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// The phone store filter: a bottom sheet with the search text and the status. What is typed
// or chosen stays with the screen until Apply sends it; Reset clears it and loads page 1.
// Only its cross closes it without doing anything.
Popup {
    id: sheet
    objectName: "storeFilterSheet"

    property string search: ""
    // null: no status chosen; "" all, "normal", "issue".
    property var status: null

    signal apply()
    signal reset()

    parent: T.Overlay.overlay
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: LayoutScale.windowWidth
    height: Math.min(column.implicitHeight, LayoutScale.windowHeight - Scaled.h(40))
    y: LayoutScale.windowHeight - height
    background: Rectangle {
        radius: Scaled.r(16)
        color: AppTheme.components.bottomSheetBackground
    }
    T.Overlay.modal: ModalSurround {}

    onAboutToShow: field.text = sheet.search

    Column {
        id: column
        width: parent.width
        padding: Scaled.w(16)
        spacing: Scaled.h(14)

        DialogHeader {
            objectName: "storeFilterHeader"
            width: parent.width - 2 * Scaled.w(16)
            title: qsTrId("filter_title")
            onCloseClicked: sheet.close()
        }
        CustomInputTextFieldWidget {
            id: field
            objectName: "storeFilterSearch"
            width: parent.width - 2 * Scaled.w(16)
            validate: false
            hintText: qsTrId("channel_search_hint")
            onEdited: (text) => sheet.search = text
        }
        CustomText {
            text: qsTrId("view_form_status")
            font.weight: Font.DemiBold
        }
        StoreFilterChoice {
            objectName: "storeFilterStatus0"
            label: qsTrId("quick_filter_all")
            checked: sheet.status === ""
            onChosen: sheet.status = ""
        }
        StoreFilterChoice {
            objectName: "storeFilterStatus1"
            label: qsTrId("channel_status_normal")
            checked: sheet.status === "normal"
            onChosen: sheet.status = "normal"
        }
        StoreFilterChoice {
            objectName: "storeFilterStatus2"
            label: qsTrId("sync_all_troubled")
            checked: sheet.status === "issue"
            onChosen: sheet.status = "issue"
        }
        CustomButton {
            objectName: "storeFilterApply"
            width: parent.width - 2 * Scaled.w(16)
            title: qsTrId("filter_apply")
            onTap: { sheet.close(); sheet.apply() }
        }
        CustomButton {
            objectName: "storeFilterReset"
            width: parent.width - 2 * Scaled.w(16)
            buttonType: CustomButton.Outline
            title: qsTrId("filter_reset")
            onTap: { sheet.close(); sheet.reset() }
        }
    }
}
