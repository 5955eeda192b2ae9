pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// A time of day on two looping wheels, hours and minutes, with Save and Back. Without an
// initial hour the wheels start at the current hour and minute 0.
Rectangle {
    id: picker

    property string title: ""
    property int initialHour: -1
    property int initialMinute: 0
    readonly property int hour: hours.currentIndex
    readonly property int minute: minutes.currentIndex
    signal saved(int hour, int minute)
    signal dismissed()

    // Turns a wheel by `delta` rows, looping past either end.
    function turn(wheel: Tumbler, delta: int) {
        wheel.currentIndex = PickerRules.wrapped(wheel.currentIndex + delta, wheel.count)
    }

    implicitWidth: Scaled.w(260)
    implicitHeight: content.implicitHeight
    radius: Scaled.r(16)
    color: AppTheme.components.dialogBackground

    Column {
        id: content
        width: parent.width

        Item {
            width: parent.width
            height: Scaled.h(48)
            Text {
                textFormat: Text.PlainText
                anchors.left: parent.left
                anchors.leftMargin: Scaled.w(16)
                anchors.verticalCenter: parent.verticalCenter
                text: picker.title
                font.family: AppTheme.fontFamily
                font.pixelSize: Scaled.sp(16)
                font.weight: Font.DemiBold
                color: AppTheme.textTheme.bodyMedium.color
            }
            ToolButton {
                objectName: "wheelClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "\u2715"
                palette.buttonText: AppTheme.textTheme.bodyMedium.color
                background: Item {}
                onClicked: picker.dismissed()
            }
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Scaled.w(180)
            height: Scaled.h(300)
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: Scaled.h(38)
                radius: Scaled.r(8)
                color: Qt.rgba(0xC3 / 255, 0xC9 / 255, 0xFA / 255, 0.3)
            }
            Row {
                anchors.fill: parent
                anchors.leftMargin: Scaled.w(10)
                anchors.rightMargin: Scaled.w(10)
                Tumbler {
                    id: hours
                    objectName: "wheelHours"
                    width: (parent.width - colon.width) / 2
                    height: parent.height
                    model: 24
                    wrap: true
                    visibleItemCount: 7
                    currentIndex: picker.initialHour >= 0 ? picker.initialHour : new Date().getHours()
                    delegate: WheelEntry {
                        wheel: hours
                        onTurnRequested: delta => picker.turn(hours, delta)
                    }
                }
                Text {
                    id: colon
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: ":"
                    font.pixelSize: Scaled.sp(20)
                    color: AppTheme.colors.primary
                }
                Tumbler {
                    id: minutes
                    objectName: "wheelMinutes"
                    width: (parent.width - colon.width) / 2
                    height: parent.height
                    model: 60
                    wrap: true
                    visibleItemCount: 7
                    currentIndex: picker.initialHour >= 0 ? picker.initialMinute : 0
                    delegate: WheelEntry {
                        wheel: minutes
                        onTurnRequested: delta => picker.turn(minutes, delta)
                    }
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: AppTheme.colors.dividerColor }
        Row {
            id: buttons
            x: Scaled.w(16)
            topPadding: Scaled.h(16)
            bottomPadding: Scaled.h(20)
            spacing: Scaled.w(28)
            readonly property real buttonWidth: (content.width - Scaled.w(32) - spacing) / 2
            // Back, then Save.
            Repeater {
                model: [{ name: "wheelBack", text: qsTrId("picker_back") },
                        { name: "wheelSave", text: qsTrId("picker_save") }]
                Button {
                    id: button
                    required property var modelData
                    required property int index
                    readonly property bool save: index === 1
                    objectName: modelData.name
                    width: buttons.buttonWidth
                    height: Scaled.h(36)
                    text: modelData.text
                    palette.buttonText: save ? AppTheme.palette.onFill : AppTheme.colors.primary
                    background: Rectangle {
                        radius: 8
                        color: button.save ? AppTheme.colors.primary : "transparent"
                        border.width: button.save ? 0 : 1
                        border.color: AppTheme.colors.primary
                    }
                    onClicked: save ? picker.saved(hours.currentIndex, minutes.currentIndex)
                                    : picker.dismissed()
                }
            }
        }
    }
}
