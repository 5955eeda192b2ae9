pragma ComponentBehavior: Bound

import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply

// The phone template list: two placeholder rows while page 1 loads, the error or empty
// block, else the rows; the end of the list asks for the next page while more may come.
Item {
    id: area
    objectName: "quickReplyMobileList"

    required property QuickReplyListCubit list
    property bool busy: false

    signal editRequested(var quickReply)
    signal deleteRequested(var quickReply)

    ListStates {
        id: listStates
        anchors.fill: parent
        loading: area.list.state.loading
        failed: area.list.state.failed
        empty: area.list.state.empty
        placeholders: 2
        placeholderHeight: Scaled.h(110)
        placeholderRadius: Scaled.r(12)
        spacing: Scaled.h(10)
        emptyName: "quickReplyMobileEmpty"
        emptyImage: ImagesPath.url("assets/svg/img_null_reply.svg")
        emptyText: qsTrId("quick_reply_empty")
    }
    ListView {
        id: rows
        objectName: "quickReplyMobileRows"
        anchors.fill: parent
        visible: listStates.rowsShown
        clip: true
        spacing: Scaled.h(10)
        // Drags pass the top for the pull; flicks still stop at the bounds.
        boundsBehavior: Flickable.DragOverBounds
        model: area.list.rows
        delegate: QuickReplyMobileItem {
            objectName: "quickReplyRow" + index
            width: rows.width
            onEditRequested: area.editRequested(quickReply)
            onDeleteRequested: area.deleteRequested(quickReply)
        }
        bottomMargin: area.list.state.loadingMore ? Scaled.h(40) : 0
    }
    TemplateListEnds {
        view: rows
        list: area.list
        pullName: "quickReplyRowsPull"
    }
    AppLoading {
        anchors.fill: parent
        visible: area.busy
    }
}
