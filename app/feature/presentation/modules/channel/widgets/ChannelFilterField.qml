import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// The store table's filter: a search text and an integration status that only Apply sends,
// the troubled stores at once, Apply and Reset. What is typed or chosen stays here until then.
FilterBar {
    id: bar
    objectName: "channelFilterField"

    property string pendingSearch: ""
    // null: no status chosen.
    property var pendingStatus: null

    height: Scaled.h(44)
    title: qsTrId("filter_title")
    searchName: "channelFilterSearch"
    searchWidth: Scaled.w(220)
    searchHint: qsTrId("channel_search_hint")
    onSearchTextChanged: bar.pendingSearch = bar.searchText
    applyName: "channelFilterApply"
    applyTitle: qsTrId("filter_apply")
    resetName: "channelFilterReset"
    resetTitle: qsTrId("filter_reset")
    buttonHeight: Scaled.h(36)
    filtered: ChannelCubit.state.filtered
    onApplyTapped: ChannelCubit.applyStoreFilter(bar.pendingSearch, bar.pendingStatus)
    onResetTapped: {
        bar.pendingStatus = null
        bar.pendingSearch = ""
        bar.searchText = ""
        ChannelCubit.resetStores()
    }

    CustomDropdownWidget {
        objectName: "channelFilterStatus"
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.w(200)
        hint: qsTrId("channel_integrate_status")
        items: [{ key: "", label: qsTrId("quick_filter_all") },
                { key: "normal", label: qsTrId("channel_status_normal") },
                { key: "issue", label: qsTrId("sync_all_troubled") }]
        value: bar.pendingStatus ?? ""
        onPicked: (key) => bar.pendingStatus = key
    }
    StoreIssueButton {
        objectName: "channelFilterTroubled"
        anchors.verticalCenter: parent.verticalCenter
        visible: ChannelCubit.state.troubledCount > 0
        count: ChannelCubit.state.troubledCount
        onTap: {
            bar.pendingStatus = "issue"
            bar.pendingSearch = ""
            bar.searchText = ""
            ChannelCubit.showTroubledStores()
        }
    }
}
