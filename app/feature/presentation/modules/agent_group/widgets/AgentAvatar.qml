import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// An agent's round picture, or the default avatar when the agent has no web picture.
Item {
    id: avatar

    property string picture: ""
    property string name: ""

    implicitWidth: Scaled.r(32)
    implicitHeight: Scaled.r(32)

    CustomProfilePicture {
        anchors.fill: parent
        visible: avatar.picture.indexOf("http") >= 0
        imageUrl: avatar.picture
        name: avatar.name
    }
    CustomImage {
        anchors.fill: parent
        visible: avatar.picture.indexOf("http") < 0
        source: "assets/svg/img_avt.svg"
    }
}
