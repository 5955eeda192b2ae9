pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply

// The wide grid of templates: four placeholder cards while page 1 loads, the error block
// after a failed page, the empty block, else the cards, 3 a row on windows wider than 1700
// and 2 otherwise. Reaching the end loads the next page while more may come.
Item {
    id: area
    objectName: "quickReplyTabletList"

    required property QuickReplyListCubit list
    readonly property int columns: LayoutScale.windowWidth > 1700 ? 3 : 2

    signal editRequested(var quickReply)
    signal deleteRequested(var quickReply)

    ListStates {
        id: listStates
        anchors.fill: parent
        loading: area.list.state.loading
        failed: area.list.state.failed
        empty: area.list.state.empty
        placeholders: 4
        placeholderColumns: area.columns
        placeholderHeight: listStates.placeholderWidth / 2.3
        placeholderRadius: Scaled.r(12)
        spacing: Scaled.r(12)
        loadingName: "quickReplyLoading"
        errorName: "quickReplyError"
        emptyName: "quickReplyEmpty"
        emptyImage: ImagesPath.url("assets/svg/img_null_reply.svg")
        emptyText: qsTrId("quick_reply_empty")
    }
    GridView {
        id: grid
        objectName: "quickReplyGrid"
        anchors.fill: parent
        visible: listStates.rowsShown
        clip: true
        // Drags pass the top for the pull; flicks still stop at the bounds.
        boundsBehavior: Flickable.DragOverBounds
        cellWidth: width / area.columns
        cellHeight: cellWidth / 2.3
        model: area.list.rows
        ScrollBar.vertical: CustomScrollbar {}
        delegate: QuickReplyCard {
            objectName: "quickReplyCard" + index
            width: grid.cellWidth - Scaled.r(12)
            height: grid.cellHeight - Scaled.r(12)
            onEditRequested: area.editRequested(quickReply)
            onDeleteRequested: area.deleteRequested(quickReply)
        }
        bottomMargin: area.list.state.loadingMore ? Scaled.h(40) : 0
    }
    TemplateListEnds {
        view: grid
        list: area.list
        pullName: "quickReplyGridPull"
    }
}
