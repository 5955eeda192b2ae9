pragma ComponentBehavior: Bound

import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply

// The phone category tab: placeholder rows while page 1 loads, the error or empty content,
// else the rows; a row's tap chooses its category as the template filter.
Item {
    id: area
    objectName: "categoryMobileList"

    required property CategoryListCubit list
    property bool busy: false

    signal selected(var category)
    signal editRequested(var category)
    signal deleteRequested(var category)

    ListStates {
        id: listStates
        anchors.fill: parent
        loading: area.list.state.loading
        failed: area.list.state.failed
        empty: area.list.state.empty
        emptyImage: ImagesPath.url("assets/svg/img_null_reply.svg")
        emptyText: qsTrId("quick_reply_category_empty")
    }
    ListView {
        id: rows
        objectName: "categoryMobileRows"
        anchors.fill: parent
        visible: listStates.rowsShown
        clip: true
        spacing: Scaled.h(8)
        // Drags pass the top for the pull; flicks still stop at the bounds.
        boundsBehavior: Flickable.DragOverBounds
        model: area.list.state.categories
        onAtYEndChanged: if (atYEnd && contentHeight > height) area.list.loadMore()
        delegate: CategoryItem {
            required property var modelData
            required property int index
            objectName: "categoryMobileRow" + index
            width: rows.width
            name: modelData.categoryName
            onTapped: area.selected(area.list.categoryAt(index))
            onEditRequested: area.editRequested(area.list.categoryAt(index))
            onDeleteRequested: area.deleteRequested(area.list.categoryAt(index))
        }
    }
    PullToRefresh {
        objectName: "categoryMobilePull"
        flickable: rows
        busy: area.list.state.loading
        onRefreshRequested: area.list.reload()
    }
    AppLoading {
        anchors.fill: parent
        visible: area.busy
    }
}
