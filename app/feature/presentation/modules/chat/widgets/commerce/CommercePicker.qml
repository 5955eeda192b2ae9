import QtQuick
import Pelnari.Core
import Pelnari.Chat

// A commerce picker: its search field over what it lists, which fills the rest.
Item {
    id: picker

    required property string searchName
    // CommerceSearchField's kind.
    required property int kind
    required property string hint
    property real bodyTopMargin: Scaled.h(12)
    readonly property PanelSearch search: searchField.search
    readonly property bool searchShown: searchField.visible
    default property alias body: bodySlot.data

    CommerceSearchField {
        id: searchField
        objectName: picker.searchName
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.w(12)
        kind: picker.kind
        hint: picker.hint
    }
    Item {
        id: bodySlot
        anchors.top: searchField.bottom
        anchors.topMargin: picker.bodyTopMargin
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(12)
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(4)
        anchors.bottom: parent.bottom
    }
}
