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
    CategoryRows {
        objectName: "categoryMobileRows"
        anchors.fill: parent
        visible: listStates.rowsShown
        list: area.list
        rowName: "categoryMobileRow"
        pullName: "categoryMobilePull"
        onTapped: category => area.selected(category)
        onEditRequested: category => area.editRequested(category)
        onDeleteRequested: category => area.deleteRequested(category)
    }
    AppLoading {
        anchors.fill: parent
        visible: area.busy
    }
}
