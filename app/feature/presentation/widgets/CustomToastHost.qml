import QtQuick
import Pelnari.Widgets

// The toast layer above all pages (CustomToastLayer draws the toast). The layer is made with
// the first toast, then kept: the start-up does not pay for a box nobody sees yet. Pointer
// input passes through.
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

    Component.onCompleted: if (CustomToast.showing) layer.active = true

    Connections {
        target: CustomToast
        function onToastChanged() {
            if (CustomToast.showing)
                layer.active = true
        }
        function onFocusRequested() { focusSink.forceActiveFocus() }
    }
}
