import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One channel type of the choice's tab column: a bordered box with its label, filled while
// it is the chosen type.
Rectangle {
    id: item

    property string label: ""
    property bool selected: false
    signal tap()

    implicitHeight: Scaled.h(44)
    radius: Scaled.r(8)
    color: selected ? AppTheme.colors.onPrimary : "transparent"
    border.width: 1
    border.color: AppTheme.colors.dividerColor

    CustomText {
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(12)
        anchors.verticalCenter: parent.verticalCenter
        text: item.label
        font.weight: item.selected ? Font.Bold : Font.Normal
    }

    TapHandler { onTapped: item.tap() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
