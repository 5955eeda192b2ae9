import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Widgets
import Pelnari.Channel

// The phone store filter: the search text and the status. What is typed or chosen stays with
// the screen until Apply sends it; Reset clears it and loads page 1. Only its cross closes it
// without doing anything.
FilterSheet {
    id: sheet
    objectName: "storeFilterSheet"

    property string search: ""
    // null: no status chosen; "" all, "normal", "issue".
    property var status: null

    signal apply()
    signal reset()

    // Forgets what was typed and takes `chosen` as the status.
    function clear(chosen) {
        sheet.search = ""
        sheet.status = chosen
    }

    closePolicy: Popup.NoAutoClose
    title: qsTrId("filter_title")
    headerName: "storeFilterHeader"
    searchName: "storeFilterSearch"
    searchHint: qsTrId("channel_search_hint")
    onSearchTextChanged: sheet.search = sheet.searchText
    applyName: "storeFilterApply"
    applyTitle: qsTrId("filter_apply")
    resetName: "storeFilterReset"
    resetTitle: qsTrId("filter_reset")
    onApplyTapped: sheet.apply()
    onResetTapped: sheet.reset()

    onAboutToShow: sheet.searchText = sheet.search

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
}
