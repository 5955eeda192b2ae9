import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One tab of the phone channel page: its label, orange and underlined while selected.
Rectangle {
    id: tab

    property string label: ""
    property bool selected: false
    signal chosen()

    color: AppTheme.colors.cardColor

    CustomText {
        anchors.centerIn: parent
        text: tab.label
        color: tab.selected ? AppTheme.colors.primary : ColorConstants.colorPrimaryGreyText
        font.weight: tab.selected ? Font.DemiBold : Font.Normal
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: tab.selected ? Scaled.h(3) : 1
        color: tab.selected ? AppTheme.colors.primary : AppTheme.colors.dividerColor
    }
    MouseArea { anchors.fill: parent; onClicked: tab.chosen() }
}
