import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The wide filter row: search text, channel and store, which take effect only through
// "Apply"; "Reset" clears them and the filter in force. A placeholder stands in for the store
// picker while its stores load.
Row {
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

    function clearSearch() { search.text = "" }
    // No choice yet shows the hint, not the item for all.
    function shown(key: string): string { return key === "" ? "-" : key }
    readonly property real pickerWidth: Math.min(LayoutScale.windowWidth * 0.15, Scaled.w(200))

    spacing: Scaled.w(12)
    height: Scaled.h(56)

    CustomText {
        id: filterLabel
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("auto_reply_filter")
        font.weight: Font.Bold
    }
    CustomInputTextFieldWidget {
        id: search
        objectName: "autoReplyFilterSearch"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(Scaled.w(120), bar.width - filterLabel.width - 2 * bar.pickerWidth
                                         - 2 * Scaled.w(100) - 5 * bar.spacing)
        fieldHeight: Scaled.h(40)
        hintText: qsTrId("auto_reply_search")
        validate: false
        onTextChanged: bar.searchEdited(text)
    }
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
    CustomButton {
        objectName: "autoReplyFilterApply"
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.w(100)
        height: Scaled.h(40)
        title: qsTrId("auto_reply_apply")
        suffixIcon: bar.isFiltered ? ImagesPath.url("assets/svg/ic_check_chats.svg") : ""
        onTap: {
            bar.forceActiveFocus()
            bar.applied()
        }
    }
    CustomButton {
        objectName: "autoReplyFilterReset"
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.w(100)
        height: Scaled.h(40)
        buttonType: CustomButton.Outline
        title: qsTrId("auto_reply_reset")
        onTap: {
            bar.forceActiveFocus()
            bar.resetRequested()
        }
    }
}
