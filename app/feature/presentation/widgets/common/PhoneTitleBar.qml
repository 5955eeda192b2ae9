import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The title bar of a phone page: a back arrow or a cross when asked for, the title on one
// line, and whatever `trailing` holds at the right end.
Rectangle {
    id: bar

    property string title: ""
    // 0 none, 1 a back arrow, 2 a cross.
    property int leading: 1
    property alias trailing: end.data
    property real endMargin: Scaled.w(12)
    property alias backName: arrow.objectName
    property alias titleName: label.objectName

    signal back()

    implicitHeight: Scaled.h(56)
    color: AppTheme.colors.cardColor

    Item {
        id: arrow
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: bar.leading === 0 ? Scaled.w(4) : Scaled.r(48)
        height: Scaled.r(48)
        visible: bar.leading !== 0
        KitGlyph {
            anchors.centerIn: parent
            kind: bar.leading === 2 ? KitGlyph.Cross : KitGlyph.Back
            size: Scaled.r(22)
            color: AppTheme.colors.iconColor
        }
        MouseArea { anchors.fill: parent; onClicked: bar.back() }
    }
    CustomText {
        id: label
        anchors.left: arrow.right
        anchors.leftMargin: bar.leading === 0 ? Scaled.w(12) : 0
        anchors.right: end.left
        anchors.rightMargin: Scaled.w(8)
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        fontSize: Scaled.sp(18)
        font.weight: Font.DemiBold
        elide: Text.ElideRight
        maxLines: 1
    }
    Row {
        id: end
        anchors.right: parent.right
        anchors.rightMargin: bar.endMargin
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.w(12)
    }
    CustomDivider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
