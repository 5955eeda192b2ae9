import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The one-line search above a commerce list with its refresh button. `kind`: 0 orders,
// 1 products, 2 vouchers (hidden, with its button, on Shopee conversations).
Item {
    id: field

    property int kind: 0
    property string hint: ""
    readonly property PanelSearch search: panelSearch

    implicitHeight: panelSearch.searchShown ? Scaled.h(44) : 0
    visible: panelSearch.searchShown

    PanelSearch { id: panelSearch; kind: field.kind }

    // Another conversation's list starts without a search text: so does the field.
    Connections {
        target: panelSearch
        function onQueryReset() {
            if (input.text !== "")
                input.text = ""
        }
    }

    CustomTextField {
        id: input
        objectName: "commerceSearchInput"
        anchors.left: parent.left
        anchors.right: refresh.left
        anchors.rightMargin: Scaled.w(8)
        anchors.verticalCenter: parent.verticalCenter
        hintText: field.hint
        fontSize: Scaled.sp(13)
        onEdited: (text) => panelSearch.textEdited(text)
    }
    RefreshIconButton {
        id: refresh
        objectName: "commerceSearchRefresh"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        onTap: panelSearch.refresh()
    }
}
