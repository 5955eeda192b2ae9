import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The title row of a phone list: the title on the left and the filter button on the right,
// coloured while a filter is in force.
Item {
    id: bar

    property alias title: heading.text
    property alias titleName: heading.objectName
    property alias filterName: filter.objectName
    property alias filterVisible: filter.visible
    property bool filtered: false

    signal filterTapped()

    height: Scaled.h(52)

    CustomText {
        id: heading
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(16)
        anchors.verticalCenter: parent.verticalCenter
        fontSize: Scaled.sp(18)
        font.weight: Font.Bold
    }
    FlatIconButton {
        id: filter
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(12)
        anchors.verticalCenter: parent.verticalCenter
        icon: ImagesPath.url("assets/svg/filter_mobile.svg")
        tint: bar.filtered ? AppTheme.colors.primary : AppTheme.colors.iconColor
        onTap: bar.filterTapped()
    }
}
