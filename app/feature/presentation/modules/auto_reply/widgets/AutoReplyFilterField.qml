import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The wide filter row: search text, channel and store, which take effect only through
// "Apply"; "Reset" clears them and the filter in force. A placeholder stands in for the store
// picker while its stores load.
FilterBar {
    id: bar
    objectName: "autoReplyFilter"

    property string channelKey: ""
    property string storeKey: ""
    property var channelChoices: []
    property var storeChoices: []
    property bool storesLoading: false
    property bool isFiltered: false

    signal searchEdited(string text)
    signal channelPicked(string key)
    signal storePicked(string key)
    signal applied()
    signal resetRequested()

    function clearSearch() { bar.searchText = "" }
    // No choice yet shows the hint, not the item for all.
    function shown(key: string): string { return key === "" ? "-" : key }
    readonly property real pickerWidth: Math.min(LayoutScale.windowWidth * 0.15, Scaled.w(200))

    height: Scaled.h(56)
    title: qsTrId("auto_reply_filter")
    searchName: "autoReplyFilterSearch"
    searchWidth: Math.max(Scaled.w(120), bar.width - bar.titleWidth - 2 * bar.pickerWidth
                                           - 2 * Scaled.w(100) - 5 * bar.spacing)
    searchField.fieldHeight: Scaled.h(40)
    searchHint: qsTrId("auto_reply_search")
    onSearchTextChanged: bar.searchEdited(bar.searchText)
    applyName: "autoReplyFilterApply"
    applyTitle: qsTrId("auto_reply_apply")
    applyWidth: Scaled.w(100)
    resetName: "autoReplyFilterReset"
    resetTitle: qsTrId("auto_reply_reset")
    filtered: bar.isFiltered
    onApplyTapped: bar.applied()
    onResetTapped: bar.resetRequested()

    CustomDropdownWidget {
        objectName: "autoReplyFilterChannel"
        anchors.verticalCenter: parent.verticalCenter
        width: bar.pickerWidth
        fieldHeight: Scaled.h(40)
        items: bar.channelChoices
        value: bar.shown(bar.channelKey)
        hint: qsTrId("auto_reply_select_channel")
        onPicked: key => bar.channelPicked(key)
    }
    Item {
        anchors.verticalCenter: parent.verticalCenter
        width: bar.pickerWidth
        height: Scaled.h(40)
        CustomShimmer {
            objectName: "autoReplyFilterStoreLoading"
            anchors.fill: parent
            visible: bar.storesLoading
        }
        CustomDropdownWidget {
            objectName: "autoReplyFilterStore"
            anchors.fill: parent
            visible: !bar.storesLoading
            fieldHeight: Scaled.h(40)
            items: bar.storeChoices
            value: bar.shown(bar.storeKey)
            hint: qsTrId("auto_reply_select_shop")
            onPicked: key => bar.storePicked(key)
        }
    }
}
