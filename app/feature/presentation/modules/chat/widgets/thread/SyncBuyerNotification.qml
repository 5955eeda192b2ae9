import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core

// The notice laid over a conversation while its chat is being synchronised.
Rectangle {
    objectName: "syncBuyerNotification"
    width: LayoutScale.windowWidth * (LayoutScale.isMobile ? 0.6 : 0.3)
    height: row.implicitHeight + 2 * Scaled.h(10)
    radius: Scaled.r(8)
    color: AppTheme.palette.noticeFill

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Scaled.w(8)
        BusyIndicator {
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(18)
            height: Scaled.r(18)
            running: true
        }
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            color: AppTheme.palette.inkOnLight
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(12)
            // The text keeps its line break as the two characters "\n".
            text: qsTrId("thread_sync_in_progress").replace("\\n", LayoutScale.isMobile ? "\n" : " ")
        }
    }
}
