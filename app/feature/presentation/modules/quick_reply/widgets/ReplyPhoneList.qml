import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A reply module's phone list screen: the title bar with its filter button, the screen's
// `header` parts under it, the list's area 12 px in from the sides (the children), and the
// full-width add button at the foot.
Rectangle {
    id: page

    property alias title: bar.title
    property alias titleName: bar.titleName
    property alias filterName: bar.filterName
    property alias filterVisible: bar.filterVisible
    property alias filtered: bar.filtered
    property alias addName: add.objectName
    property alias addTitle: add.title
    property alias header: headerColumn.data
    // The gap between the header parts and the list's area.
    property real bodyGap: 0
    default property alias body: area.data

    signal filterTapped()
    signal addTapped()

    color: AppTheme.colors.scaffoldBackgroundColor

    PhoneListTitleBar {
        id: bar
        width: parent.width
        onFilterTapped: page.filterTapped()
    }
    Column {
        id: headerColumn
        anchors.top: bar.bottom
        width: parent.width
    }
    Item {
        id: area
        anchors.top: headerColumn.bottom
        anchors.topMargin: page.bodyGap
        anchors.bottom: add.top
        anchors.bottomMargin: Scaled.h(8)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Scaled.w(12)
        anchors.rightMargin: Scaled.w(12)
    }
    PageFootButton {
        id: add
        prefixIcon: ImagesPath.url("assets/svg/add_attach_mobile.svg")
        onTap: page.addTapped()
    }
}
