import QtQuick
import Pelnari.Core
import Pelnari.Chat

// The phone's form of the desktop left column's panels: the filter panel, the saved views and
// the view form rise from the bottom over a dimmed inbox while the inbox action asks for
// them, and the same panels return to the list by Apply, Reset, a chosen view or their
// close icon. A tap on the dimmed inbox closes the filter sheet only; the views and the form
// stay until their own controls close them.
Item {
    id: sheet
    objectName: "inboxPanelSheet"

    readonly property int mode: ChatActionCubit.state.action
    readonly property bool filtering: mode === ChatActionCubit.FilterDefault
    readonly property bool shown: filtering || mode === ChatActionCubit.FilterViews
                                  || mode === ChatActionCubit.AddView
    // An agent's views sheet lists only the fixed views: it needs less height.
    readonly property real share: mode !== ChatActionCubit.FilterViews || !content.item
                                  || (content.item as ViewsScreen).canManage ? 0.7 : 0.35

    visible: shown

    Rectangle {
        objectName: "inboxPanelBackdrop"
        anchors.fill: parent
        color: AppTheme.palette.scrimLight
        MouseArea {
            anchors.fill: parent
            onClicked: if (sheet.filtering) ChatActionCubit.changeChatActionTo(ChatActionCubit.BuyersView)
        }
    }

    Rectangle {
        id: card
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.max(Scaled.h(320), sheet.height * sheet.share)
        radius: Scaled.r(16)
        color: AppTheme.components.bottomSheetBackground
        // The card takes its own taps.
        MouseArea { anchors.fill: parent }

        Loader {
            id: content
            objectName: "inboxPanelContent"
            anchors.fill: parent
            anchors.margins: Scaled.w(8)
            sourceComponent: sheet.filtering ? filterPanel
                           : sheet.mode === ChatActionCubit.FilterViews ? viewsPanel
                           : sheet.mode === ChatActionCubit.AddView ? viewForm : null
        }
    }

    Component { id: filterPanel; FilterChatContent { objectName: "filterChatContent" } }
    Component { id: viewsPanel; ViewsScreen { objectName: "viewsScreen" } }
    Component { id: viewForm; AddViewScreen { objectName: "addViewScreen" } }
}
