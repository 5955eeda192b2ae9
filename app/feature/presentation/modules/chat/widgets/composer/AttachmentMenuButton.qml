import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The phone composer's one attachment button: it opens the attachment menu.
Item {
    objectName: "attachmentMenuButton"
    width: Scaled.r(32)
    height: width

    TintedImage {
        anchors.centerIn: parent
        width: Scaled.r(22)
        height: width
        picture: ImagesPath.url("assets/svg/add_attach_mobile.svg")
        tint: AppTheme.colors.iconColor
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: MenuAttachmentCubit.showMenu(6)
    }
}
