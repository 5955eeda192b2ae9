import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core

// One answer of a yes/no question: the radio and its text (up to five lines). Reacts only
// while `editable`.
Item {
    id: answer

    property bool checked: false
    property bool editable: true
    property string text: ""
    property real fontSize: LayoutScale.isMobile ? Scaled.sp(12) : Scaled.sp(14)
    property real textWidth: width - radio.width - Scaled.w(6)
    signal chosen()

    implicitHeight: Math.max(radio.implicitHeight, label.implicitHeight)

    // The whole answer, its text too, is one tap target.
    MouseArea {
        anchors.fill: parent
        enabled: answer.editable
        onClicked: answer.chosen()
    }
    RadioButton {
        id: radio
        objectName: "assistantRadio"
        anchors.verticalCenter: parent.verticalCenter
        padding: 0
        checked: answer.checked
        enabled: answer.editable
        onClicked: {
            // The question's answer decides what is ticked, not the click.
            checked = Qt.binding(() => answer.checked)
            answer.chosen()
        }
    }
    AssistantText {
        id: label
        anchors.left: radio.right
        anchors.leftMargin: Scaled.w(6)
        anchors.verticalCenter: parent.verticalCenter
        width: answer.textWidth
        text: answer.text
        font.pixelSize: answer.fontSize
    }
}
