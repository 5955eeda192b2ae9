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
        property bool made: false
        active: made || CustomToast.showing
        source: Qt.resolvedUrl("CustomToastLayer.qml")
        onLoaded: layer.made = true
    }

    Connections {
        target: CustomToast
        function onFocusRequested() { focusSink.forceActiveFocus() }
    }
}
