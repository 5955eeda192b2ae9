pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.ChatAssistant

// The wide list: the title with "Add New", the headings (which turn into the selection's
// count and bulk delete while rows are ticked) and the rows; four placeholder rows while the
// first page loads, the error or the empty block instead of the table, and the next page when
// the table is scrolled to its end.
Item {
    id: area
    objectName: "listChatAssistantScreen"

    readonly property ChatAssistantsCubit list: ChatAssistantsCubit
    // A page asked for by pulling up is on its way; the holder does not mark next pages as
    // loading, so the table keeps this itself until the holder's next publication.
    property bool pullingUp: false

    Connections {
        target: area.list
        function onStateChanged() { area.pullingUp = false }
    }

    ChatAssistantTable {
        id: assistantTable
        objectName: "chatAssistantTable"
        list: area.list
        deletes: DeleteChatAssistantCubit
    }
    EffectToasts { target: assistantTable }
    // The question lives with the list, not with the row, which a change may replace.
    function askDelete(id: var, title: string) {
        Confirmation.show(qsTrId("assistant_delete_question").arg(title),
                          () => assistantTable.remove([id]), { titleSubmit: qsTrId("kit_yes") })
    }

    ChatAssistantSwitch {
        id: moves
        view: ChatAssistantViewCubit
        detail: ChatAssistantDetailCubit
        list: area.list
    }

    PanelHeader {
        id: header
        width: parent.width
        title: qsTrId("menu_ai_chat_assistant")
        titleName: "chatAssistantListTitle"
        CustomButton {
            objectName: "chatAssistantAddButton"
            visible: assistantTable.canWrite
            width: Scaled.w(140)
            height: Scaled.h(40)
            title: qsTrId("assistant_add_new")
            prefixIcon: ImagesPath.url("assets/svg/add_attach_mobile.svg")
            onTap: moves.toAdd()
        }
    }

    ChatAssistantTableHeadings {
        id: headings
        anchors.top: header.bottom
        anchors.topMargin: Scaled.h(16)
        width: parent.width
        visible: !assistantTable.showsError && !assistantTable.showsEmpty
        table: assistantTable
        onDeleteSelected: Confirmation.show(qsTrId("assistant_delete_selected_question"),
                                            () => assistantTable.removeSelected(),
                                            { titleSubmit: qsTrId("kit_yes") })
    }

    Column {
        objectName: "chatAssistantSkeleton"
        anchors.top: headings.bottom
        width: parent.width
        visible: assistantTable.firstLoading
        Repeater {
            model: 4
            Item {
                width: area.width
                height: Scaled.h(56)
                CustomShimmer {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: Scaled.h(32)
                }
            }
        }
    }

    AssistantListStates {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        table: assistantTable
        list: area.list
    }

    ListView {
        id: rowsView
        objectName: "chatAssistantRows"
        anchors.top: headings.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !assistantTable.firstLoading && !assistantTable.showsError && !assistantTable.showsEmpty
        clip: true
        // Dragged past its ends (to pull it down), never flung past them.
        boundsBehavior: Flickable.DragOverBounds
        model: assistantTable.model
        ScrollBar.vertical: CustomScrollbar {}
        // A scrollable table left at its end asks for the next page, unless none can come.
        onAtYEndChanged: if (atYEnd && contentHeight > height && !area.list.state.loading
                                 && !area.list.state.isLastPage)
                             area.list.getChatAssistants()
        delegate: ChatAssistantTableRow {
            width: rowsView.width
            shares: headings.shares
            table: assistantTable
            onOpened: entity => moves.open(entity)
            onDeleteRequested: (id, title) => area.askDelete(id, title)
        }
        // Room for the spinner at the end: Qt 6.4 cannot make a footer in a file under
        // "ComponentBehavior: Bound".
        bottomMargin: assistantTable.loadingMore || area.pullingUp ? Scaled.h(60) : 0
        Item {
            parent: rowsView
            anchors.bottom: parent.bottom
            width: parent.width
            height: rowsView.bottomMargin
            BusyIndicator {
                anchors.centerIn: parent
                visible: parent.height > 0
                width: Scaled.r(24)
                height: width
            }
        }
    }
    // Pulled down past its top the first page is read again; pulled up past its end the next
    // page is asked for, even after the last one.
    PullToRefresh {
        objectName: "chatAssistantPull"
        flickable: rowsView
        pullUp: true
        busy: area.list.state.loading || area.pullingUp
        onRefreshRequested: area.list.getChatAssistants(true)
        onLoadMoreRequested: {
            area.pullingUp = true
            area.list.getChatAssistants()
        }
    }
}
