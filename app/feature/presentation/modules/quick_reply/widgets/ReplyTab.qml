import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One tab of a reply screen: its title, bold and in the primary colour with a thick line
// under it while `selected`.
Item {
    id: tab

    property alias text: label.text
    property bool selected: false
    // The label's own width, for a tab as wide as its title.
    readonly property real labelWidth: label.implicitWidth

    signal tapped()

    CustomText {
        id: label
        anchors.centerIn: parent
        font.weight: tab.selected ? Font.Bold : Font.Normal
        color: tab.selected ? AppTheme.colors.primary : AppTheme.textTheme.bodyMedium.color
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: tab.selected ? 2 : 1
        color: tab.selected ? AppTheme.colors.primary : AppTheme.colors.dividerColor
    }
    MouseArea {
        anchors.fill: parent
        onClicked: tab.tapped()
    }
}
