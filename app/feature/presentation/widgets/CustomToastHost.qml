import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The toast layer above all pages. It draws the one CustomToast that is shown: at the top
// centre (40 % of the window wide) in wide layouts, at the bottom in the phone layout,
// sliding in and out from that edge. Pointer input passes through.
Item {
    id: host

    // A fresh focus node: success and error toasts move the focus here.
    Item {
        id: focusSink
        objectName: "toastFocusSink"
        activeFocusOnTab: false
    }

    CustomToastBox {
        id: box
        objectName: "customToast"

        // 0 on its place, 1 one full box height beyond its edge.
        property real slide: 1
        readonly property real restY: mobile ? host.height - Scaled.h(42) - height
                                             : Scaled.h(8)

        kind: CustomToast.kind
        message: CustomToast.message
        mobile: CustomToast.mobileLayout
        visible: CustomToast.showing
        width: mobile ? host.width - 2 * Scaled.w(20) : host.width * 0.4
        height: implicitHeight
        x: (host.width - width) / 2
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

    Connections {
        target: CustomToast
        function onToastChanged() { leave.stop(); if (CustomToast.showing) enter.restart() }
        function onExitingChanged() { if (CustomToast.exiting) leave.restart() }
        function onFocusRequested() { focusSink.forceActiveFocus() }
    }
}
