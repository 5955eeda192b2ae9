import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The user's picture, 40 by 40 with rounded corners and a thin border; the default avatar
// when there is no picture.
Rectangle {
    id: avatar

    property string picture: ""

    implicitWidth: Scaled.r(40)
    implicitHeight: Scaled.r(40)
    radius: Scaled.r(8)
    color: "transparent"
    border.color: AppTheme.colors.dividerColor
    border.width: 1
    clip: true

    CustomImage {
        objectName: "userAvatarImage"
        anchors.fill: parent
        anchors.margins: 1
        source: avatar.picture !== "" ? avatar.picture : "assets/svg/img_avt.svg"
    }
}
