import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The pill of an order status: its label in the status's colour over the same colour at 20 %.
Rectangle {
    id: clip

    property string status: ""
    property real cornerRadius: Scaled.r(6)
    property real fontSize: Scaled.sp(10)

    readonly property string labelId: CommerceView.statusTextId(status)
    readonly property color tone: CommerceView.statusColor(status)

    implicitWidth: label.implicitWidth + 2 * Scaled.w(8)
    implicitHeight: Math.max(label.implicitHeight + Scaled.h(4), Scaled.h(18))
    radius: cornerRadius
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.2)

    CustomText {
        id: label
        objectName: "orderStatusLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Scaled.w(8)
        anchors.rightMargin: Scaled.w(8)
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: clip.labelId !== "" ? qsTrId(clip.labelId) : ""
        maxLines: 1
        fontSize: clip.fontSize
        font.weight: Font.DemiBold
        color: clip.tone
    }
}
