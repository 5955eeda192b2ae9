import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A phone's status bar over the preview: the time it was drawn, signal, Wi-Fi and battery.
Item {
    id: bar

    implicitHeight: Scaled.h(24)
    height: implicitHeight

    CustomText {
        objectName: "statusBarTime"
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(8)
        anchors.verticalCenter: parent.verticalCenter
        text: Qt.formatTime(new Date(), "HH:mm")
        fontSize: Scaled.sp(12)
        font.weight: Font.Bold
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(8)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.w(4)
        // Signal: four rising bars.
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Repeater {
                model: 4
                Rectangle {
                    required property int index
                    anchors.bottom: parent.bottom
                    width: Scaled.r(2)
                    height: Scaled.r(3) + index * Scaled.r(2)
                    color: AppTheme.textTheme.bodyMedium.color
                }
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "\u25E0"
            color: AppTheme.textTheme.bodyMedium.color
            font.pixelSize: Scaled.sp(12)
            font.bold: true
        }
        // A full battery.
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(18)
            height: Scaled.r(9)
            radius: Scaled.r(2)
            color: "transparent"
            border.width: 1
            border.color: AppTheme.textTheme.bodyMedium.color
            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                color: AppTheme.textTheme.bodyMedium.color
            }
        }
    }
}
