import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The phone settings pages' bar: a back arrow and the page's title.
Item {
    id: bar

    property string title: ""

    signal backRequested()

    implicitHeight: Scaled.h(52)

    Item {
        id: back
        objectName: "settingsBack"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.h(48)
        height: Scaled.h(48)
        KitGlyph {
            anchors.centerIn: parent
            kind: KitGlyph.Back
            size: Scaled.r(20)
            color: AppTheme.colors.iconColor
        }
        TapHandler { onTapped: bar.backRequested() }
    }
    CustomText {
        objectName: "settingsAppBarTitle"
        anchors.left: back.right
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(16)
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        fontSize: Scaled.sp(18)
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }
    CustomDivider {
        anchors.bottom: parent.bottom
        width: parent.width
        topMargin: 0
        bottomMargin: 0
    }
}
