import QtQuick
import Pelnari.Core

// The copy chip under a selected test-chat bubble.
Rectangle {
    id: chip
    objectName: "bubbleCopy"

    signal clicked()

    width: copyText.implicitWidth + 2 * Scaled.w(12)
    height: Scaled.h(28)
    radius: Scaled.r(8)
    color: AppTheme.colors.scaffoldBackgroundColor
    border.width: 1
    border.color: AppTheme.colors.dividerColor
    Text {
        id: copyText
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: qsTrId("thread_copy")
        color: AppTheme.textTheme.bodyMedium.color
        font.family: AppTheme.fontFamily
        font.pixelSize: Scaled.sp(12)
    }
    MouseArea {
        anchors.fill: parent
        onClicked: chip.clicked()
    }
}
