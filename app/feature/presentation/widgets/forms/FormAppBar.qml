import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The title bar of a phone form or page: a back arrow, the title and, at the right end,
// whatever `trailing` holds.
Rectangle {
    id: bar

    property string title: ""
    property alias trailing: end.data

    signal back()

    implicitHeight: Scaled.h(56)
    color: AppTheme.colors.cardColor

    Item {
        id: arrow
        objectName: "appBarBack"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.r(48)
        height: width
        KitGlyph {
            anchors.centerIn: parent
            kind: KitGlyph.Back
            size: Scaled.r(22)
            color: AppTheme.colors.iconColor
        }
        TapHandler { onTapped: bar.back() }
    }
    CustomText {
        objectName: "appBarTitle"
        anchors.left: arrow.right
        anchors.right: end.left
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        fontSize: Scaled.sp(18)
        font.weight: Font.DemiBold
    }
    Row {
        id: end
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(8)
        anchors.verticalCenter: parent.verticalCenter
    }
    CustomDivider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
