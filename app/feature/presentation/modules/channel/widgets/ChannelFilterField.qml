import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// The store table's filter: a search text and an integration status that only Apply sends,
// the troubled stores at once, Apply and Reset. What is typed or chosen stays here until then.
Row {
    id: bar
    objectName: "channelFilterField"

    property string pendingSearch: ""
    // null: no status chosen.
    property var pendingStatus: null

    spacing: Scaled.w(12)
    height: Scaled.h(44)

    CustomText {
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("filter_title")
        font.weight: Font.Bold
    }
    CustomInputTextFieldWidget {
        id: search
        objectName: "channelFilterSearch"
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.w(220)
        hintText: qsTrId("channel_search_hint")
        validate: false
        onEdited: (text) => bar.pendingSearch = text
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
            search.text = ""
            ChannelCubit.showTroubledStores()
        }
    }
    CustomButton {
        objectName: "channelFilterApply"
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.w(120)
        height: Scaled.h(36)
        title: qsTrId("filter_apply")
        suffixIcon: ChannelCubit.state.filtered ? ImagesPath.url("assets/svg/ic_check_chats.svg") : ""
        onTap: {
            bar.forceActiveFocus()
            ChannelCubit.applyStoreFilter(bar.pendingSearch, bar.pendingStatus)
        }
    }
    CustomButton {
        objectName: "channelFilterReset"
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.w(100)
        height: Scaled.h(36)
        buttonType: CustomButton.Outline
        title: qsTrId("filter_reset")
        onTap: {
            bar.pendingStatus = null
            bar.pendingSearch = ""
            search.text = ""
            bar.forceActiveFocus()
            ChannelCubit.resetStores()
        }
    }
}
