import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// What the thread shows when its history could not be read: why, and Reload under it,
// centred in the space the thread has.
Item {
    id: content
    objectName: "messagesErrorContent"

    property string message: ""

    signal reload()

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Scaled.w(24)
        spacing: Scaled.h(4)

        Text {
            objectName: "messagesErrorText"
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: content.message
            color: AppTheme.textTheme.bodyMedium.color
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(14)
        }
        ReloadTextButton {
            objectName: "errorReload"
            anchors.horizontalCenter: parent.horizontalCenter
            // The thread's text buttons take the accent, not the kit's primary.
            color: AppTheme.palette.accent
            onReload: content.reload()
        }
    }
}
