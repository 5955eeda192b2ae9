import QtQuick
import QtQuick.Templates as T
import Pelnari.Widgets

// The toast layer above all pages (CustomToastLayer draws the toast). The layer is made with
// the first toast, then kept: the start-up does not pay for a box nobody sees yet. It is then
// lifted into the window's overlay, above dialogs and sheets, which are drawn there over the
// pages. Pointer input passes through.
Item {
    id: host

    // A fresh focus node: success and error toasts move the focus here.
    Item {
        id: focusSink
        objectName: "toastFocusSink"
        activeFocusOnTab: false
    }

    Loader {
        id: layer
        objectName: "customToastLayer"
        anchors.fill: parent
        // Set once, never bound: the layer stays when the toast goes.
        active: false
        source: Qt.resolvedUrl("CustomToastLayer.qml")
    }

    function showLayer() {
        if (layer.active)
            return
        const overlay = T.Overlay.overlay
        if (overlay) {
            layer.parent = overlay
            layer.z = overlayTop
        }
        layer.active = true
    }
    // Above every popup and its dim in the overlay.
    readonly property real overlayTop: 1000000

    Component.onCompleted: if (CustomToast.showing) showLayer()

    Connections {
        target: CustomToast
        function onToastChanged() {
            if (CustomToast.showing)
                host.showLayer()
        }
        function onFocusRequested() { focusSink.forceActiveFocus() }
    }
}
