import QtQuick
import Pelnari.Core
import Pelnari.Chat

// One marketplace's tabs: the labels from the start of a bar that scrolls sideways, a thin
// line, and the selected tab's page. Only a tap changes the tab, at once; a page is made the
// first time its tab shows and then stays, keeping its search, chips and list.
Item {
    id: tabView
    objectName: "attachmentMessageTab"

    // The marketplace's tab rules, given once it is made.
    property AttachmentTabs tabs: null


    AttachmentTabBar {
        id: bar
        width: parent.width
        height: Scaled.h(40)
        tabs: tabView.tabs
    }
    Rectangle {
        id: line
        anchors.top: bar.bottom
        width: parent.width
        height: 1
        color: AppTheme.colors.dividerColor
    }
    Item {
        id: pages
        anchors.top: line.bottom
        anchors.topMargin: Scaled.h(12)
        anchors.bottom: parent.bottom
        width: parent.width

        Loader {
            readonly property bool selected: tabView.tabs !== null && tabView.tabs.current === 0
            // Made the first time its tab shows, then kept.
            property bool shown: false
            objectName: "attachmentPage0"
            anchors.fill: parent
            visible: selected
            active: shown && tabView.tabs !== null && tabView.tabs.tabCount > 0
            sourceComponent: Component { OrderScreen {} }
            onSelectedChanged: if (selected) shown = true
            Component.onCompleted: shown = selected
        }
        Loader {
            readonly property bool selected: tabView.tabs !== null && tabView.tabs.current === 1
            // Made the first time its tab shows, then kept.
            property bool shown: false
            objectName: "attachmentPage1"
            anchors.fill: parent
            visible: selected
            active: shown && tabView.tabs !== null && tabView.tabs.tabCount > 1
            sourceComponent: Component { ProductScreen {} }
            onSelectedChanged: if (selected) shown = true
            Component.onCompleted: shown = selected
        }
        Loader {
            readonly property bool selected: tabView.tabs !== null && tabView.tabs.current === 2
            // Made the first time its tab shows, then kept.
            property bool shown: false
            objectName: "attachmentPage2"
            anchors.fill: parent
            visible: selected
            active: shown && tabView.tabs !== null && tabView.tabs.tabCount > 2
            sourceComponent: Component { VoucherScreen {} }
            onSelectedChanged: if (selected) shown = true
            Component.onCompleted: shown = selected
        }
    }
}
