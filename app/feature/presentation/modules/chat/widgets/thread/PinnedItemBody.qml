import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The body of an asked-about order or product: its picture, a first line and what follows
// under it, the order's status pill at the top right; a tap opens the item.
Rectangle {
    id: body

    property var picture: null
    property string firstLine: ""
    // The order's status code; no pill when empty.
    property string status: ""
    property int firstLineMaxLines: 1
    // The lines under the first one.
    default property alias details: lines.data

    signal tapped()

    implicitHeight: Math.max(Scaled.r(36), lines.y + lines.implicitHeight) + 2 * Scaled.h(6)
    radius: Scaled.r(6)
    color: AppTheme.components.inputFill

    TapHandler { onTapped: body.tapped() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    CustomImage {
        id: image
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(6)
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.r(36)
        height: width
        source: body.picture
    }
    OrderStatusClip {
        id: pill
        objectName: "pinnedItemStatus"
        visible: body.status !== ""
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(6)
        anchors.top: parent.top
        anchors.topMargin: Scaled.h(6)
        status: body.status
    }
    CustomText {
        id: first
        objectName: "pinnedItemFirstLine"
        anchors.left: image.right
        anchors.leftMargin: Scaled.w(8)
        anchors.right: pill.visible ? pill.left : parent.right
        anchors.rightMargin: Scaled.w(6)
        anchors.top: parent.top
        anchors.topMargin: Scaled.h(6)
        text: body.firstLine
        wrapMode: Text.Wrap
        maxLines: body.firstLineMaxLines
        fontSize: Scaled.sp(12)
        font.weight: Font.DemiBold
    }
    Column {
        id: lines
        anchors.left: first.left
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(6)
        anchors.top: first.bottom
        anchors.topMargin: Scaled.h(2)
    }
}
