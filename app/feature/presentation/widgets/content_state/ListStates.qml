pragma ComponentBehavior: Bound

import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// What a list shows in place of its rows: placeholder cards while page 1 loads (in
// `placeholderColumns` columns), the error block after a failed page (with the failure's
// `errorText` and, with `retryShown`, a reload that asks for `retry()`), else the empty block
// when there are no rows. `rowsShown` says when the rows themselves show.
Item {
    id: listStates

    required property bool loading
    required property bool failed
    required property bool empty
    property int placeholders: 3
    property int placeholderColumns: 1
    property real placeholderHeight: Scaled.h(56)
    property real placeholderRadius: Scaled.r(8)
    property real spacing: Scaled.h(8)
    property alias loadingName: placeholderGrid.objectName
    property alias errorName: error.objectName
    property alias errorText: error.message
    property alias errorImage: error.image
    property alias retryShown: error.enableReload
    property alias emptyName: emptyBlock.objectName
    property alias emptyImage: emptyBlock.image
    property alias emptyText: emptyBlock.text
    readonly property real placeholderWidth: (width - (placeholderColumns - 1) * spacing) / placeholderColumns
    readonly property bool rowsShown: !loading && !failed && !empty

    signal retry()

    Grid {
        id: placeholderGrid
        visible: listStates.loading
        anchors.fill: parent
        columns: listStates.placeholderColumns
        spacing: listStates.spacing
        Repeater {
            model: listStates.placeholders
            CustomShimmer {
                width: listStates.placeholderWidth
                height: listStates.placeholderHeight
                radius: listStates.placeholderRadius
            }
        }
    }
    AppContentError {
        id: error
        anchors.fill: parent
        visible: listStates.failed && !listStates.loading
        onReload: listStates.retry()
    }
    AppContentEmpty {
        id: emptyBlock
        anchors.fill: parent
        visible: listStates.empty
    }
}
