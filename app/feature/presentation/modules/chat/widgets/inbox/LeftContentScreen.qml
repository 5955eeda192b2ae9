import QtQuick
import Pelnari.Core
import Pelnari.Chat

// The desktop inbox's left column: the title with the actions menu, the search box with the
// refresh button, the quick filters with the filter button, the conversation list and the
// read-all bar; or, in its place, the filter panel, the saved views or the view form. The list
// column stays while a panel is shown, so the search text and the scroll position survive it;
// the quick filters are made anew on return and count again. A tap that no control takes
// removes the keyboard focus.
Item {
    id: column

    readonly property int mode: ChatActionCubit.state.action
    readonly property bool filtering: mode === ChatActionCubit.FilterDefault
    readonly property bool panelShown: filtering || mode === ChatActionCubit.FilterViews
                                       || mode === ChatActionCubit.AddView

    TapHandler { onTapped: column.forceActiveFocus() }

    Loader {
        objectName: "filterPanelSlot"
        anchors.fill: parent
        anchors.margins: Scaled.w(12)
        active: column.filtering
        sourceComponent: FilterChatContent { objectName: "filterChatContent" }
    }
    Loader {
        objectName: "viewsPanelSlot"
        anchors.fill: parent
        anchors.margins: Scaled.w(12)
        active: column.mode === ChatActionCubit.FilterViews
        sourceComponent: ViewsScreen { objectName: "viewsScreen" }
    }
    Loader {
        objectName: "viewFormSlot"
        anchors.fill: parent
        anchors.margins: Scaled.w(12)
        active: column.mode === ChatActionCubit.AddView
        sourceComponent: AddViewScreen { objectName: "addViewScreen" }
    }

    Item {
        id: listColumn
        anchors.fill: parent
        visible: !column.panelShown

        Column {
            id: header
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Scaled.w(12)
            spacing: Scaled.h(10)

            ChatActionField { width: parent.width }
            BuyerSearchRows {
                width: parent.width
                quickFiltersShown: !column.panelShown
            }
        }

        BuyerList {
            objectName: "buyerList"
            anchors.top: header.bottom
            anchors.topMargin: Scaled.h(8)
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: readAllBar.top
        }
        ReadAllContent {
            id: readAllBar
            onMarked: BuyerListDriver.chatsRead()
            objectName: "readAllContent"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: implicitHeight
        }
    }
}
