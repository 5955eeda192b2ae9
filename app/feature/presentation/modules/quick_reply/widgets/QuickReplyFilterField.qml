import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The wide filter bar: a search text and a category that take effect only through Apply;
// Reset clears both and the applied filter. The pending search follows the field.
FilterBar {
    id: bar
    objectName: "quickReplyFilter"

    property var listState
    readonly property string appliedCategory: bar.listState.categoryKey
    // The bar's own choice; follows the applied category whenever that changes.
    property string pendingCategory: ""
    onAppliedCategoryChanged: pendingCategory = appliedCategory

    signal applied(string search, int categoryId)
    signal resetRequested()

    height: Scaled.h(64)
    title: qsTrId("quick_reply_filter")
    searchName: "quickReplyFilterSearch"
    searchWidth: Scaled.w(260)
    searchHint: qsTrId("quick_reply_search")
    applyName: "quickReplyFilterApply"
    applyTitle: qsTrId("quick_reply_apply")
    resetName: "quickReplyFilterReset"
    resetTitle: qsTrId("quick_reply_reset")
    filtered: bar.listState.isFiltered
    onApplyTapped: bar.applied(bar.searchText, bar.pendingCategory === "" ? -1 : Number(bar.pendingCategory))
    onResetTapped: {
        bar.searchText = ""
        bar.pendingCategory = ""
        bar.resetRequested()
    }

    CategoryDropdown {
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.w(220)
        height: Scaled.h(40)
        name: "quickReplyFilterCategory"
        loadingName: "quickReplyFilterCategoryLoading"
        loading: bar.listState.categoriesLoading
        fieldHeight: Scaled.h(40)
        items: bar.listState.categoryChoices
        value: bar.pendingCategory
        hint: qsTrId("quick_reply_select_item")
        onPicked: key => bar.pendingCategory = key
    }
}
