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
        property bool made: false
        active: made || Confirmation.showing
        source: Qt.resolvedUrl("ConfirmationDialog.qml")
        onLoaded: dialogLoader.made = true
    }
}
