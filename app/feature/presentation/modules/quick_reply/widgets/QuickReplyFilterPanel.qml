import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply

// The phone filter panel: a search text and a category, loaded afresh each time it opens.
// Apply hands both on; Reset clears the filter; the close cross changes nothing.
Popup {
    id: panel
    objectName: "quickReplyFilterPanel"

    required property CategoryQuickReplyCubit categories
    property string chosen: ""

    signal applied(string search, int categoryId)
    signal resetRequested()

    function openWith(listState) {
        search.text = listState.search
        panel.chosen = listState.categoryKey
        panel.categories.getAllCategoryList()
        open()
    }

    QuickReplyListCubit {
        id: choices
        categories: panel.categories
    }

    parent: T.Overlay.overlay
    modal: true
    T.Overlay.modal: ModalSurround { color: AppTheme.palette.scrim }
    closePolicy: Popup.NoAutoClose
    width: parent ? parent.width : Scaled.w(360)
    y: parent ? parent.height - height : 0
    padding: Scaled.r(16)
    background: Rectangle {
        radius: Scaled.r(16)
        color: AppTheme.components.bottomSheetBackground
    }
    Column {
        width: parent.width
        spacing: Scaled.h(12)
        DialogHeader {
            width: parent.width
            title: qsTrId("quick_reply_filter")
            dialog: panel
        }
        CustomInputTextFieldWidget {
            id: search
            objectName: "quickReplyFilterPanelSearch"
            width: parent.width
            hintText: qsTrId("quick_reply_search")
            validate: false
        }
        CategoryDropdown {
            width: parent.width
            height: Scaled.h(44)
            name: "quickReplyFilterPanelCategory"
            loading: choices.state.categoriesLoading
            items: choices.state.categoryChoices
            value: panel.chosen
            hint: qsTrId("quick_reply_category")
            onPicked: key => panel.chosen = key
        }
        Row {
            width: parent.width
            spacing: Scaled.w(12)
            CustomButton {
                objectName: "quickReplyFilterPanelApply"
                width: (parent.width - parent.spacing) / 2
                height: Scaled.h(44)
                title: qsTrId("quick_reply_apply")
                onTap: {
                    panel.applied(search.text, panel.chosen === "" ? -1 : Number(panel.chosen))
                    panel.close()
                }
            }
            CustomButton {
                objectName: "quickReplyFilterPanelReset"
                width: (parent.width - parent.spacing) / 2
                height: Scaled.h(44)
                buttonType: CustomButton.Outline
                title: qsTrId("quick_reply_reset")
                onTap: {
                    panel.resetRequested()
                    panel.close()
                }
            }
        }
    }
}
