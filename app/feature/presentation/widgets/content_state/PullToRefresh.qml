import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Pull-to-refresh on a list: released after a drag down past its top by `threshold` or more,
// it asks `refreshRequested`; with `pullUp`, a drag up past the end asks `loadMoreRequested`.
// While `busy` (a load runs) a pull asks nothing. The ring is drawn in the gap the pull opens,
// over the list and outside its content, so rows at rest never move. The list must let drags
// pass its bounds (`Flickable.DragOverBounds`).
Item {
    id: pull

    required property Flickable flickable
    property bool busy: false
    property bool pullUp: false
    readonly property real threshold: Scaled.h(60)
    readonly property real pulledDown: Math.max(0, -flickable.verticalOvershoot)
    readonly property real pulledUp: pullUp ? Math.max(0, flickable.verticalOvershoot) : 0

    signal refreshRequested()
    signal loadMoreRequested()

    parent: flickable
    anchors.fill: parent
    z: 1

    Connections {
        target: pull.flickable
        function onDragEnded() {
            if (pull.busy)
                return
            if (pull.pulledDown >= pull.threshold)
                pull.refreshRequested()
            else if (pull.pulledUp >= pull.threshold)
                pull.loadMoreRequested()
        }
    }

    // The list footer's ring, turning once the pull is far enough to count.
    ProgressRing {
        objectName: "pullToRefreshRing"
        readonly property real pulled: Math.max(pull.pulledDown, pull.pulledUp)
        visible: pulled > 0
        running: visible && (pulled >= pull.threshold || pull.busy)
        width: Scaled.r(20)
        height: width
        anchors.horizontalCenter: parent.horizontalCenter
        y: pull.pulledDown > 0 ? (pull.pulledDown - height) / 2
                               : pull.height - (pull.pulledUp + height) / 2
        opacity: Math.min(1, pulled / pull.threshold)
        rotation: running ? 0 : 360 * Math.min(1, pulled / pull.threshold)
        color: ColorConstants.colorPrimaryGreyText
    }
}
