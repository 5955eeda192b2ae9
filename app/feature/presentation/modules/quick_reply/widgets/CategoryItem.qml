import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One category row: its name on one line, edit and delete. On phones a card whose tap
// chooses the category.
Rectangle {
    id: row

    property string name: ""
    readonly property bool mobile: LayoutScale.isMobile

    signal tapped()
    signal editRequested()
    signal deleteRequested()

    height: row.mobile ? Scaled.h(56) : Scaled.h(44)
    radius: Scaled.r(8)
    color: row.mobile ? AppTheme.colors.cardColor : "transparent"
    border.width: 1
    border.color: ColorConstants.colorPrimaryBorder

    MouseArea {
        anchors.fill: parent
        enabled: row.mobile
        onClicked: row.tapped()
    }
    CustomText {
        objectName: "categoryItemName"
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(12)
        anchors.right: buttons.left
        anchors.verticalCenter: parent.verticalCenter
        maxLines: 1
        text: row.name
    }
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(8)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.w(6)
        FlatIconButton {
            objectName: "categoryItemEdit"
            icon: ImagesPath.url("assets/svg/ic_edit_black.svg")
            onTap: row.editRequested()
        }
        FlatIconButton {
            objectName: "categoryItemDelete"
            icon: ImagesPath.url(row.mobile ? "assets/svg/ic_delete_acion.svg" : "assets/svg/ic_delete_red.svg")
            onTap: row.deleteRequested()
        }
    }
}
