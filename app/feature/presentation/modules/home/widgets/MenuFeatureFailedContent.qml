import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Flags that failed to load: the message and a reload button.
Item {
    id: failed
    objectName: "menuFeatureFailed"

    property string message: ""

    signal reload()

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Scaled.w(16)
        spacing: Scaled.h(10)
        CustomText {
            objectName: "menuFeatureFailedMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: failed.message
        }
        ReloadTextButton {
            objectName: "menuFeatureReload"
            anchors.horizontalCenter: parent.horizontalCenter
            onReload: failed.reload()
        }
    }
}
