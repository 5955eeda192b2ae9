import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A store choice's face: the store sign, then its one-line text, centred in its height with
// `sideMargin` at both ends.
Item {
    id: sign

    required property string text
    required property real sideMargin
    property alias textName: label.objectName

    implicitWidth: icon.width + label.implicitWidth + 2 * sideMargin + Scaled.w(8)

    TintedImage {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: sign.sideMargin
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.r(18)
        height: width
        picture: ImagesPath.url("assets/images/bx_store.svg")
        tint: AppTheme.colors.iconColor
    }
    CustomText {
        id: label
        anchors.left: icon.right
        anchors.leftMargin: Scaled.w(8)
        anchors.right: parent.right
        anchors.rightMargin: sign.sideMargin
        anchors.verticalCenter: parent.verticalCenter
        text: sign.text
        fontSize: Scaled.sp(13)
        maxLines: 1
        color: AppTheme.textTheme.bodyMedium.color
    }
}
