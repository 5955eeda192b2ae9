import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The drawn part of the toast layer: the one CustomToast that is shown, at the top centre
// (40 % of the layer wide) in wide layouts, at the bottom in the phone layout, sliding in and
// out from that edge. Made by the first toast, which slides in as every later one does.
Item {
    id: layer

    CustomToastBox {
        id: box
        objectName: "customToast"

        // 0 on its place, 1 one full box height beyond its edge.
        property real slide: 1
        readonly property real restY: mobile ? layer.height - Scaled.h(42) - height
                                             : Scaled.h(8)

        kind: CustomToast.kind
        message: CustomToast.message
        mobile: CustomToast.mobileLayout
        visible: CustomToast.showing
        width: mobile ? layer.width - 2 * Scaled.w(20) : layer.width * 0.4
        height: implicitHeight
        x: (layer.width - width) / 2
        y: restY + (mobile ? 1 : -1) * height * slide
    }

    NumberAnimation {
        id: enter
        target: box; property: "slide"; from: 1; to: 0
        duration: CustomToast.slideMs; easing.type: Easing.Linear
    }
    NumberAnimation {
        id: leave
        target: box; property: "slide"; to: 1
        duration: CustomToast.slideMs; easing.type: Easing.Linear
    }

    function follow() {
        leave.stop()
        if (CustomToast.showing)
            enter.restart()
    }

    Connections {
        target: CustomToast
        function onToastChanged() { layer.follow() }
        function onExitingChanged() { if (CustomToast.exiting) leave.restart() }
    }
    Component.onCompleted: layer.follow()
}
