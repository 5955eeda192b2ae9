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

        AttachmentPageSlot {
            anchors.fill: parent
            tabs: tabView.tabs
            tab: 0
            sourceComponent: Component { OrderScreen {} }
        }
        AttachmentPageSlot {
            anchors.fill: parent
            tabs: tabView.tabs
            tab: 1
            sourceComponent: Component { ProductScreen {} }
        }
        AttachmentPageSlot {
            anchors.fill: parent
            tabs: tabView.tabs
            tab: 2
            sourceComponent: Component { VoucherScreen {} }
        }
    }
}
