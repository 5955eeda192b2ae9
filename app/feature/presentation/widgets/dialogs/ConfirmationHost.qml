import QtQuick
import Pelnari.Widgets

// The layer that shows the one open question of Confirmation (ConfirmationDialog). The dialog,
// its buttons and icons are made when the first question opens, then kept: no page before it
// pays for them, the start-up least of all.
Item {
    id: host

    Loader {
        id: dialogLoader
        objectName: "confirmationLayer"
        anchors.fill: parent
        // Set when the first question shows, not from the loader's own signals: those come
        // while `active` is being written, and writing `made` then is a binding loop.
        property bool made: Confirmation.showing
        active: made
        source: Qt.resolvedUrl("ConfirmationDialog.qml")
    }
    Connections {
        target: Confirmation
        function onChanged() { if (Confirmation.showing) dialogLoader.made = true }
    }
}
