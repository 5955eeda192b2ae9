pragma ComponentBehavior: Bound

import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply

// The category rows of the phone tab and of the wide dialog, page by page: the end of the
// list asks for the next page, a pull past its top for page 1 again. Each row hands on its
// category. Names for tests: <rowName><index>, `pullName`.
ListView {
    id: rows

    required property CategoryListCubit list
    property string rowName: ""
    property alias pullName: pull.objectName
    // How much narrower than the list a row is.
    property real rowInset: 0

    signal tapped(var category)
    signal editRequested(var category)
    signal deleteRequested(var category)

    clip: true
    spacing: Scaled.h(8)
    // Drags pass the top for the pull; flicks still stop at the bounds.
    boundsBehavior: Flickable.DragOverBounds
    model: rows.list.state.categories
    onAtYEndChanged: if (atYEnd && contentHeight > height) rows.list.loadMore()
    delegate: CategoryItem {
        required property var modelData
        required property int index
        objectName: rows.rowName + index
        width: rows.width - rows.rowInset
        name: modelData.categoryName
        onTapped: rows.tapped(rows.list.categoryAt(index))
        onEditRequested: rows.editRequested(rows.list.categoryAt(index))
        onDeleteRequested: rows.deleteRequested(rows.list.categoryAt(index))
    }

    PullToRefresh {
        id: pull
        flickable: rows
        busy: rows.list.state.loading
        onRefreshRequested: rows.list.reload()
    }
}
