import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// Stands in for the asked-about item when it could not be loaded, with the reason.
PinnedBannerFrame {
    id: banner
    objectName: "attachmentPinnedError"

    required property string message

    title: qsTrId("thread_pinned_error_title")

    Rectangle {
        width: parent.width
        implicitHeight: Scaled.r(36) + 2 * Scaled.h(6)
        radius: Scaled.r(6)
        color: AppTheme.components.inputFill

        IconTile {
            id: logo
            anchors.left: parent.left
            anchors.leftMargin: Scaled.w(6)
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(36)
            radius: Scaled.r(4)
            color: AppTheme.palette.pinnedFill
            picture: ImagesPath.url("assets/svg/ic_pelnari.svg")
            pictureSize: Scaled.r(22)
            tint: AppTheme.palette.iconGrey
        }
        CustomText {
            objectName: "attachmentPinnedErrorMessage"
            anchors.left: logo.right
            anchors.leftMargin: Scaled.w(8)
            anchors.right: parent.right
            anchors.rightMargin: Scaled.w(6)
            anchors.verticalCenter: parent.verticalCenter
            text: banner.message
            maxLines: 2
            wrapMode: Text.Wrap
            fontSize: Scaled.sp(12)
        }
    }
}
