pragma ComponentBehavior: Bound

import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply
import Pelnari.AutoReply

// The wide auto-reply screen: the title with "Add New", the one tab, the filter row and the
// template table; the add and edit form takes the table's place and gives it back when it
// closes (reloading page 1 after a save). Filters take effect on "Apply" only.
Item {
    id: screen
    objectName: "autoReplyScreen"

    property bool isOnboarding: false
    // The page's holders.
    readonly property AutoReplyCubit templates: AutoReplyCubit
    readonly property StoreAutoReplyCubit stores: StoreAutoReplyCubit
    readonly property DeleteAutoReplyCubit deletions: DeleteAutoReplyCubit
    readonly property bool formShown: templates.state.view !== 0
    // The filter in force and the store its row holds.
    readonly property alias isFiltered: filter.isFiltered
    readonly property alias appliedStore: filter.appliedStore
    readonly property alias pendingStore: filter.pendingStore

    function reset() {
        filterBar.clearSearch()
        screen.stores.getShopData(null)
        filter.reset()
    }
    function closeForm(saved: bool) {
        screen.templates.setViewList(saved)
        if (saved)
            filter.loadApplied()
    }

    // What the filter row holds, and what its last "Apply" put in force.
    AutoReplyFilter {
        id: filter
        templates: screen.templates
        stores: screen.stores
    }
    Component.onCompleted: {
        filter.start()
        screen.stores.getShopData(null)
        screen.templates.setViewList(false)
    }

    TapHandler { onTapped: screen.forceActiveFocus() }

    ReplyPanel {
        id: panel
        visible: !screen.formShown
        title: qsTrId("auto_reply_title")
        titleName: "autoReplyTitle"
        hint: qsTrId("auto_reply_onboarding_hint1") + "\n" + qsTrId("auto_reply_onboarding_hint2")
        hintName: "autoReplyOnboardingHint"
        hintShown: screen.isOnboarding
        buttons: CustomButton {
            objectName: "autoReplyAddButton"
            width: Scaled.w(140)
            height: Scaled.h(36)
            title: qsTrId("auto_reply_add_new")
            prefixIcon: ImagesPath.url("assets/svg/add_attach_mobile.svg")
            onTap: {
                screen.forceActiveFocus()
                screen.templates.setViewAddResponder()
            }
        }

        Column {
            id: bars
            anchors.top: panel.header.bottom
            anchors.topMargin: Scaled.h(12)
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Scaled.w(20)
            anchors.rightMargin: Scaled.w(20)
            spacing: Scaled.h(12)

            Item {
                width: parent.width
                height: Scaled.h(40)
                ReplyTab {
                    id: tab
                    objectName: "autoReplyTab"
                    width: tab.labelWidth + Scaled.w(24)
                    height: parent.height
                    text: qsTrId("auto_reply_tab")
                    selected: true
                    onTapped: screen.reset()
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: AppTheme.colors.primaryColorLight
                }
            }

            AutoReplyFilterField {
                id: filterBar
                width: parent.width
                channelKey: filter.pendingChannel
                storeKey: filter.pendingStore
                channelChoices: screen.templates.state.filterChannelChoices
                storeChoices: screen.stores.state.filterChoices
                storesLoading: screen.stores.state.loading
                isFiltered: screen.isFiltered
                onSearchEdited: text => filter.pendingSearch = text
                onChannelPicked: key => {
                    filter.appliedStore = ""
                    filter.pickChannel(key)
                }
                onStorePicked: key => filter.pendingStore = key
                onApplied: filter.apply()
                onResetRequested: screen.reset()
            }
        }

        AutoReplyTableWidget {
            anchors.top: bars.bottom
            anchors.topMargin: Scaled.h(12)
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Scaled.h(12)
            anchors.left: bars.left
            anchors.right: bars.right
            templates: screen.templates
            deleting: screen.deletions.state.loading
            onEditRequested: id => screen.templates.setViewEdit(id)
            onDeleteRequested: id => Qt.callLater(() => Confirmation.showDelete(
                qsTrId("auto_reply_delete_question"), () => screen.deletions.deleteAutoReply(id)))
            onDeleteSelectedRequested: ids => Qt.callLater(() => Confirmation.showDelete(
                qsTrId("auto_reply_delete_selected_question"),
                () => screen.deletions.deleteSelected(ids)))
            onRefreshRequested: filter.loadApplied()
        }
    }

    AddAutoResponderScreen {
        id: form
        anchors.fill: parent
        anchors.margins: Scaled.r(12)
        visible: screen.formShown
        channelChoices: screen.templates.state.channelChoices
        onCloseRequested: saved => screen.closeForm(saved)
    }
    // Each showing of the form starts afresh: the template to edit, or none to add one.
    property int shownView: 0
    Connections {
        target: screen.templates
        function onStateChanged() {
            const state = screen.templates.state
            if (state.view === screen.shownView)
                return
            screen.shownView = state.view
            if (state.view !== 0)
                form.start(state.view === 2 ? state.editingRecord : null)
        }
    }
}
