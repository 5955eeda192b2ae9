import QtQuick
import Pelnari.Core

// A store row of the store dialogs: the channel's icon, then `texts` one above the other,
// over a divider. Whatever else it holds (a pill, a tap) is laid out by its user, with
// `textsRightMargin` of room kept right of the texts.
Item {
    id: row

    required property string channelIcon
    property real textsRightMargin: Scaled.w(16)
    property alias texts: column.data

    implicitHeight: Math.max(column.implicitHeight, Scaled.r(32)) + 2 * Scaled.h(10)

    Image {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(16)
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.r(28)
        height: width
        fillMode: Image.PreserveAspectFit
        sourceSize.width: width * 2
        source: row.channelIcon !== "" ? ImagesPath.url(row.channelIcon) : ""
    }

    Column {
        id: column
        anchors.left: icon.right
        anchors.leftMargin: Scaled.w(12)
        anchors.right: parent.right
        anchors.rightMargin: row.textsRightMargin
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.h(2)
    }

    Rectangle {
        anchors.bottom: parent.bottom
        x: Scaled.w(16)
        width: parent.width - 2 * Scaled.w(16)
        height: 1
        color: AppTheme.colors.dividerColor
    }
}
