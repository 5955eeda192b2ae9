pragma ComponentBehavior: Bound

import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply
import Pelnari.AutoReply

// The phone auto-reply screen: the responders as cards, page by page, the filter sheet and
// "Add New"; the add and edit form is a page of its own over the list, and a save there
// clears the filter and shows page 1 again.
Item {
    id: screen
    objectName: "autoReplyMobileScreen"

    property bool isOnboarding: false
    // The page's holders.
    readonly property AutoReplyCubit templates: AutoReplyCubit
    readonly property StoreAutoReplyCubit stores: StoreAutoReplyCubit
    readonly property DeleteAutoReplyCubit deletions: DeleteAutoReplyCubit
    property bool formShown: false

    readonly property var channelChoices: templates.state.filterChannelChoices
    readonly property alias filtered: filter.isFiltered

    function openForm(responder) {
        form.start(responder)
        screen.formShown = true
    }

    // What the sheet edits, and what its last "Apply" put in force.
    AutoReplyFilter {
        id: filter
        templates: screen.templates
        stores: screen.stores
    }
    Component.onCompleted: filter.start()

    ReplyPhoneList {
        anchors.fill: parent
        visible: !screen.formShown
        title: qsTrId("auto_reply_tab")
        titleName: "autoReplyMobileTitle"
        filterName: "autoReplyMobileFilter"
        filtered: screen.filtered
        onFilterTapped: {
            filter.restorePending()
            filterSheet.openWith(filter.pendingSearch)
        }
        addName: "autoReplyMobileAdd"
        addTitle: qsTrId("auto_reply_add_new")
        onAddTapped: screen.openForm(null)

        ListStates {
            anchors.fill: parent
            loading: screen.templates.state.loading
            failed: false
            empty: false
            placeholderHeight: Scaled.h(110)
            placeholderRadius: Scaled.r(12)
            spacing: Scaled.h(10)
        }
        Flickable {
            id: emptyView
            objectName: "autoReplyMobileEmpty"
            anchors.fill: parent
            visible: !screen.templates.state.loading && screen.templates.state.count === 0
            contentHeight: height
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.DragOverBounds
            PullToRefresh {
                objectName: "autoReplyMobileEmptyPull"
                flickable: emptyView
                busy: screen.templates.state.loading
                onRefreshRequested: filter.loadPending()
            }
            AppContentEmpty {
                width: parent.width
                image: ImagesPath.url("assets/svg/img_null_reply.svg")
                text: qsTrId("auto_reply_empty")
            }
        }
        ListView {
            id: rows
            objectName: "autoReplyMobileRows"
            anchors.fill: parent
            visible: !screen.templates.state.loading && screen.templates.state.count > 0
            clip: true
            spacing: Scaled.h(10)
            model: screen.templates.rows
            boundsBehavior: Flickable.DragOverBounds
            delegate: Item {
                id: entry
                required property int index
                required property var modelData
                required property var autoReplyId
                required property var channelId
                required property var storeName
                required property string content
                required property var createdBy
                required property bool isActive
                objectName: "autoReplyCard" + index
                width: rows.width
                height: card.implicitHeight
                AutoReplyItem {
                    id: card
                    anchors.fill: parent
                    channelId: entry.channelId
                    storeName: entry.storeName ?? ""
                    content: entry.content
                    createdBy: entry.createdBy ?? ""
                    isActive: entry.isActive
                    onActiveSwitched: active => screen.templates.changeStateAutoReply(active, entry.autoReplyId)
                    onOpenRequested: screen.openForm(entry.modelData)
                    onDeleteRequested: Confirmation.showDelete(
                        qsTrId("auto_reply_delete_named").arg(entry.storeName ?? ""),
                        () => screen.deletions.deleteAutoReply(entry.autoReplyId))
                }
            }
            bottomMargin: Scaled.h(60)
            ListEndSpinner { view: rows; busy: screen.templates.state.loadingMore; ring: true }
        }
        PullToRefresh {
            objectName: "autoReplyMobileRowsPull"
            flickable: rows
            busy: screen.templates.state.loading
            onRefreshRequested: filter.loadPending()
        }
        LargeLoading {
            anchors.centerIn: parent
            visible: screen.deletions.state.loading
        }
    }

    AddAutoResponderMobileScreen {
        id: form
        anchors.fill: parent
        visible: screen.formShown
        channelChoices: screen.templates.state.channelChoices
        onCloseRequested: saved => {
            screen.formShown = false
            if (saved)
                filter.reset()
        }
    }

    AutoReplyFilterSheet {
        id: filterSheet
        stores: screen.stores
        channelChoices: screen.channelChoices
        channelKey: filter.pendingChannel
        storeKey: filter.pendingStore
        onSearchEdited: text => filter.pendingSearch = text
        onChannelPicked: key => filter.pickChannel(key)
        onStorePicked: key => filter.pendingStore = key
        onApplied: filter.apply()
        onResetRequested: filter.reset()
    }
}
