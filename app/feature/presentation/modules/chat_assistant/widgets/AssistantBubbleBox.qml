pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core

// A test chat's bubble: the message's text over the footer items it is given, the bottom corner
// on the side it comes from nearly square. Phones select a message by a long press; wide
// screens keep the text selectable. While an answer is awaited, three moving dots instead.
Rectangle {
    id: box

    required property bool fromRight
    required property string text
    property alias textName: content.objectName
    property real maxWidth: Scaled.w(240)
    // The narrowest the text part grows to (the footer's own width, say).
    property real minTextWidth: 0
    property bool pressable: false
    property bool waiting: false
    // The footer line under the text.
    default property alias footer: texts.data

    signal longPressed()

    width: waiting ? Scaled.w(64)
                   : Math.min(maxWidth, Math.max(measure.implicitWidth + Scaled.w(4), minTextWidth)
                                        + 2 * Scaled.w(12))
    height: waiting ? Scaled.h(36) : texts.implicitHeight + 2 * Scaled.h(8)
    radius: Scaled.r(16)

    MouseArea {
        anchors.fill: parent
        enabled: box.pressable && !box.waiting
        visible: enabled
        z: 1
        onPressAndHold: box.longPressed()
    }
    Rectangle {
        x: box.fromRight ? box.width - width : 0
        anchors.bottom: parent.bottom
        width: Scaled.r(16)
        height: Scaled.r(16)
        radius: Scaled.r(4)
        color: box.color
    }
    // Made only while the answer is awaited (a Repeater of one: a Loader cannot make a
    // component bound to this file in Qt 6.4).
    Repeater {
        model: box.waiting ? 1 : 0
        delegate: Row {
            objectName: "answerTyping"
            anchors.centerIn: box
            spacing: Scaled.w(4)
            Repeater {
                model: 3
                Rectangle {
                    id: dot
                    required property int index
                    width: Scaled.r(7)
                    height: width
                    radius: width / 2
                    color: ColorConstants.labelMessage
                    SequentialAnimation on opacity {
                        running: box.waiting && box.visible
                        loops: Animation.Infinite
                        PauseAnimation { duration: dot.index * 150 }
                        NumberAnimation { from: 0.3; to: 1; duration: 300 }
                        NumberAnimation { from: 1; to: 0.3; duration: 300 }
                        PauseAnimation { duration: (2 - dot.index) * 150 }
                    }
                }
            }
        }
    }
    Column {
        id: texts
        visible: !box.waiting
        x: Scaled.w(12)
        y: Scaled.h(8)
        width: parent.width - 2 * Scaled.w(12)
        spacing: Scaled.h(2)
        // The text's width on one line, which the bubble follows up to its maximum.
        Text {
            id: measure
            visible: false
            textFormat: Text.PlainText
            text: content.text
            font: content.font
        }
        TextEdit {
            id: content
            width: parent.width
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            text: box.text
            color: AppTheme.textTheme.bodyMedium.color
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(12)
        }
    }
}
