import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The conversation list: the skeleton while the first page loads, the error text when it
// failed with nothing listed, the empty text, or the rows; the next page when the end is
// reached, with a small spinner under the last row while it loads. Pulled down past the top
// (the error and empty texts too), it reads the list again from its first page.
Item {
    id: list

    readonly property bool loading: BuyerListDriver.display === BuyerListDriver.Skeleton
                                    || BuyerListDriver.loadingMore

    function scrollToTop() { view.positionViewAtBeginning() }

    BuyersLoading {
        objectName: "buyersLoading"
        anchors.fill: parent
        visible: BuyerListDriver.display === BuyerListDriver.Skeleton
    }
    // The first page failed: the error text takes the list's place; refresh loads again.
    BuyersNotice {
        objectName: "buyersErrorContent"
        textName: "buyersErrorText"
        anchors.fill: parent
        visible: BuyerListDriver.display === BuyerListDriver.Error
        text: BuyerListDriver.errorText
    }
    // Nothing to list: "not found" under a filter or search, "no message" otherwise.
    BuyersNotice {
        objectName: "buyersEmptyContent"
        textName: "buyersEmptyText"
        greets: true
        anchors.fill: parent
        visible: BuyerListDriver.display === BuyerListDriver.Empty
        text: BuyerListDriver.emptyText
    }

    ListView {
        id: view
        objectName: "buyerListView"
        anchors.fill: parent
        anchors.leftMargin: Scaled.w(6)
        anchors.rightMargin: Scaled.w(6)
        visible: BuyerListDriver.display === BuyerListDriver.List
        clip: true
        // Drags pass the top for the pull; flicks still stop at the bounds.
        boundsBehavior: Flickable.DragOverBounds
        model: BuyersCubit.rows
        // A row that scrolls out is kept for the one scrolling in: making rows is most of a
        // scroll's cost.
        reuseItems: true
        ScrollBar.vertical: CustomScrollbar {}

        delegate: BuyerItem { width: ListView.view.width }
        footer: Item {
            width: ListView.view ? ListView.view.width : 0
            height: BuyerListDriver.loadingMore ? footerSpinner.implicitHeight + Scaled.h(10)
                                                : Scaled.h(10)
            CustomFooterLoading {
                id: footerSpinner
                objectName: "buyersFooterLoading"
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                visible: BuyerListDriver.loadingMore
            }
        }
        // The model asks for the next page when the view nears its end; a page that failed
        // is asked for again when the user scrolls to the end, not when the footer shrinks.
        onAtYEndChanged: if (atYEnd && count > 0 && (moving || dragging || flicking)) BuyerListDriver.scrolledToEnd()
    }
    PullToRefresh {
        objectName: "buyerListPull"
        flickable: view
        busy: list.loading
        onRefreshRequested: BuyersCubit.refresh()
    }

    // The error and empty texts do not scroll; this takes their pulls.
    Flickable {
        id: placeholderPull
        objectName: "buyersPlaceholderPull"
        anchors.fill: parent
        visible: BuyerListDriver.display === BuyerListDriver.Error
                 || BuyerListDriver.display === BuyerListDriver.Empty
        contentHeight: height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        PullToRefresh {
            flickable: placeholderPull
            busy: list.loading
            onRefreshRequested: BuyersCubit.refresh()
        }
    }

    Connections {
        target: BuyerListDriver
        function onScrollToTopRequested() { view.positionViewAtBeginning() }
    }
}
