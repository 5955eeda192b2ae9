import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One row of the views list: the title on the left, the count in bold on the right, the
// selection background when chosen. A row may carry more controls at its right (`actions`).
Rectangle {
    id: item

    property string title: ""
    property string count: ""
    property bool selected: false
    default property alias actions: trailing.data

    signal tapped()

    implicitHeight: Scaled.h(40)
    radius: Scaled.r(8)
    color: selected ? AppTheme.colors.highlightColor : "transparent"

    TapHandler { onTapped: item.tapped() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    CustomText {
        objectName: "viewItemTitle"
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(8)
        anchors.right: countText.left
        anchors.rightMargin: Scaled.w(8)
        anchors.verticalCenter: parent.verticalCenter
        text: item.title
        maxLines: 1
        elide: Text.ElideRight
    }
    CustomText {
        id: countText
        objectName: "viewItemCount"
        anchors.right: trailing.left
        anchors.rightMargin: Scaled.w(8)
        anchors.verticalCenter: parent.verticalCenter
        text: item.count
        font.weight: Font.Bold
    }
    Row {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: trailing.width > 0 ? Scaled.w(4) : 0
        anchors.verticalCenter: parent.verticalCenter
    }
}
