import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The filter panel in the left column: chat status, stores, tags and sentiment, edited as a
// copy of the query; Apply or Reset reload the list and return to it, the close icon returns
// without reloading.
LeftPanelFrame {
    id: panel

    function backToList() { ChatActionCubit.changeChatActionTo(ChatActionCubit.BuyersView) }

    title: qsTrId("filter_title")
    closeName: "filterClose"
    // Inset by a pixel: the clip would cut the fields' right border.
    inset: 1
    onCloseClicked: panel.backToList()

    FilterDraft { id: draft; objectName: "filterDraft" }

    // Keys carry a prefix: the empty value "all messages" must differ from no choice.
    CustomDropdownWidget {
        objectName: "filterStatus"
        width: parent.width
        label: qsTrId("filter_status_label")
        hint: qsTrId("filter_status_hint")
        items: [
            { key: "s:", label: qsTrId("filter_status_all") },
            { key: "s:unread", label: qsTrId("quick_filter_unread") },
            { key: "s:autoreply", label: qsTrId("filter_status_auto_reply") },
            { key: "s:unreply", label: qsTrId("quick_filter_unreply") },
            { key: "s:opened", label: qsTrId("filter_status_not_handled") },
            { key: "s:closed", label: qsTrId("inbox_completed") },
            { key: "s:need_admin", label: qsTrId("quick_filter_need_admin") }
        ]
        value: draft.status === null || draft.status === undefined ? "" : "s:" + draft.status
        onPicked: (key) => draft.status = key.substring(2)
    }
    StoresDropdown {
        objectName: "filterStores"
        width: parent.width
        selectedStoreIds: draft.storeIds
        onStoresEdited: (storeIds) => draft.storeIds = storeIds.map(id => String(id))
    }
    TagFilterDropdown {
        objectName: "filterTags"
        width: parent.width
        selectedTagIds: draft.tagIds
        onTagsChosen: (tagIds) => draft.tagIds = tagIds
    }
    SentimentBuyerDropdown {
        objectName: "filterSentiment"
        width: parent.width
        selected: draft.sentiment
        onSentimentChosen: (sentiment) => draft.sentiment = sentiment
    }

    buttons: [
        CustomButton {
            objectName: "filterApply"
            width: parent.width
            height: Scaled.h(38)
            title: qsTrId("filter_apply")
            onTap: { draft.onSubmit(); panel.backToList() }
        },
        CustomButton {
            objectName: "filterReset"
            width: parent.width
            height: Scaled.h(38)
            title: qsTrId("filter_reset")
            buttonType: CustomButton.Outline
            onTap: { draft.onReset(); panel.backToList() }
        }
    ]
}
