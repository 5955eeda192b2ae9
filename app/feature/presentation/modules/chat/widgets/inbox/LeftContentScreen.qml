import QtQuick
import Pelnari.Core
import Pelnari.Chat

// The desktop inbox's left column: the title with the actions menu, the search box with the
// refresh button, the filter entry, and the conversation list below. A tap that no control
// takes removes the keyboard focus.
Item {
    id: column

    TapHandler { onTapped: column.forceActiveFocus() }

    Column {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.w(12)
        spacing: Scaled.h(10)

        ChatActionField { width: parent.width }
        Row {
            width: parent.width
            spacing: Scaled.w(8)

            SearchBuyerTextField {
                id: search
                objectName: "searchBuyerTextField"
                width: parent.width - refresh.width - parent.spacing
            }
            RefreshBuyersButton {
                id: refresh
                objectName: "refreshBuyersButton"
            }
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
        objectName: "readAllContent"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: implicitHeight
    }
}
