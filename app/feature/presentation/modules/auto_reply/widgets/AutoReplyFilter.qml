import QtQuick
import Pelnari.AutoReply

// The filter of an auto-reply screen, wide or phone: what its pickers hold now (`pending*`)
// and what the last "Apply" put in force (`applied*`), and page 1 of the list with either.
QtObject {
    id: filter

    required property AutoReplyCubit templates
    required property StoreAutoReplyCubit stores
    property string pendingSearch: ""
    property string pendingChannel: ""
    property string pendingStore: ""
    property string appliedSearch: ""
    property string appliedChannel: ""
    property string appliedStore: ""
    readonly property bool isFiltered: appliedSearch !== "" || appliedChannel !== "" || appliedStore !== ""

    function load(search: string, channel: string, store: string) {
        filter.templates.getAutoReplyData(channel, 1, "responder", search, store)
    }
    function loadApplied() {
        filter.load(filter.appliedSearch, filter.appliedChannel, filter.appliedStore)
    }
    function loadPending() {
        filter.load(filter.pendingSearch, filter.pendingChannel, filter.pendingStore)
    }
    // The list unfiltered and the channels for the pickers.
    function start() {
        filter.templates.getAutoReplyData()
        filter.templates.getChannelData()
    }
    // The stores of the picked channel; none of them is picked yet.
    function pickChannel(key: string) {
        filter.pendingChannel = key
        filter.pendingStore = ""
        filter.stores.getShopData(key === "" ? null : Number(key))
    }
    // The pickers back at the filter in force, with its channel's stores.
    function restorePending() {
        filter.pendingSearch = filter.appliedSearch
        filter.pendingChannel = filter.appliedChannel
        filter.pendingStore = filter.appliedStore
        filter.stores.getShopData(filter.appliedChannel === "" ? null : Number(filter.appliedChannel))
    }
    function apply() {
        filter.appliedSearch = filter.pendingSearch
        filter.appliedChannel = filter.pendingChannel
        filter.appliedStore = filter.pendingStore
        filter.loadApplied()
    }
    // No filter, and page 1 of every template.
    function reset() {
        filter.pendingSearch = ""
        filter.pendingChannel = ""
        filter.pendingStore = ""
        filter.appliedSearch = ""
        filter.appliedChannel = ""
        filter.appliedStore = ""
        filter.loadApplied()
    }
}
