import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The title bar of a phone form or page: a back arrow, the title and, at the right end,
// whatever `trailing` holds. The settings pages draw it lower and unfilled, with a smaller
// arrow and the line at its very bottom.
Rectangle {
    id: bar

    property string title: ""
    property alias trailing: end.data
    property alias backName: arrow.objectName
    property alias titleName: label.objectName
    property real arrowWidth: Scaled.r(48)
    property real glyphSize: Scaled.r(22)
    property real endMargin: Scaled.w(8)
    property real lineInset: 4

    signal back()

    implicitHeight: Scaled.h(56)
    color: AppTheme.colors.cardColor

    Item {
        id: arrow
        objectName: "appBarBack"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: bar.arrowWidth
        height: width
        KitGlyph {
            anchors.centerIn: parent
            kind: KitGlyph.Back
            size: bar.glyphSize
            color: AppTheme.colors.iconColor
        }
        TapHandler { onTapped: bar.back() }
    }
    CustomText {
        id: label
        objectName: "appBarTitle"
        anchors.left: arrow.right
        anchors.right: end.left
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        fontSize: Scaled.sp(18)
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }
    Row {
        id: end
        anchors.right: parent.right
        anchors.rightMargin: bar.endMargin
        anchors.verticalCenter: parent.verticalCenter
    }
    CustomDivider {
        anchors.bottom: parent.bottom
        width: parent.width
        topMargin: bar.lineInset
        bottomMargin: bar.lineInset
    }
}
