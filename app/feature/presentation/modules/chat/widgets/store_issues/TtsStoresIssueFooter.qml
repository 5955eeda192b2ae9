import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The dialog's foot: a line and Sync, which spins while a sync runs.
Item {
    id: footer

    property bool loading: false
    property bool syncable: false
    signal sync()

    implicitHeight: Scaled.h(60)

    CustomDivider { anchors.top: parent.top; width: parent.width; topMargin: 0 }
    CustomButton {
        objectName: "ttsBindingSync"
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(16)
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.w(100)
        height: Scaled.h(36)
        title: qsTrId("actions_sync")
        isLoading: footer.loading
        isEnabled: footer.syncable && !footer.loading
        onTap: footer.sync()
    }
}
