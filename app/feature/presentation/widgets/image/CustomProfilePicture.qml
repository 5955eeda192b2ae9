import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets

// A round avatar: the picture at `imageUrl` (http(s) only), decoded at the shown size, or the
// initials of `name` while it loads, when it fails, when there is none and when it is the
// generic default avatar. A tap on a loaded picture shows it large.
Item {
    id: avatar

    property string imageUrl: ""
    property string name: ""
    property color color: AppTheme.colors.primary
    property real fontSize: Scaled.sp(14)
    // The generic avatar the backend hands out for users without a picture.
    property string defaultAvatarUrl: ""

    readonly property bool hasPicture: ImageKind.source(imageUrl, "") === ImageKind.Network
                                       && imageUrl !== defaultAvatarUrl
    readonly property bool loaded: hasPicture && picture.status === Image.Ready
    // The large picture, made the first time it is asked for: lists show many avatars and
    // few are ever opened.
    property Popup large: null

    implicitWidth: Scaled.r(40)
    implicitHeight: Scaled.r(40)

    CustomInitialImage {
        objectName: "profileInitials"
        anchors.fill: parent
        name: avatar.name
        color: avatar.color
        fontSize: avatar.fontSize
        visible: !avatar.loaded
    }

    Image {
        id: picture
        objectName: "profilePicture"
        anchors.fill: parent
        source: avatar.hasPicture ? avatar.imageUrl : ""
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: ImageKind.cacheSize(avatar.width, Screen.devicePixelRatio)
        sourceSize.height: ImageKind.cacheSize(avatar.height, Screen.devicePixelRatio)
        visible: false
    }
    RoundPicture {
        anchors.fill: parent
        picture: picture
        visible: avatar.loaded
    }

    TapHandler {
        enabled: avatar.loaded
        onTapped: avatar.showLarge()
    }

    function showLarge() {
        if (!large)
            large = largeComponent.createObject(avatar, { imageUrl: Qt.binding(() => avatar.imageUrl) })
        large.open()
    }

    Component {
        id: largeComponent
        Popup {
            id: largePopup
            objectName: "profilePictureLarge"
            property string imageUrl
            parent: T.Overlay.overlay
            anchors.centerIn: parent
            modal: true
            padding: 0
            width: Scaled.r(280)
            height: Scaled.r(280)
            background: Item {}
            T.Overlay.modal: Rectangle { color: AppTheme.palette.dim }
            contentItem: RoundPicture { picture: largePicture }

            Image {
                id: largePicture
                source: largePopup.opened ? largePopup.imageUrl : ""
                cache: false
                visible: false
            }
        }
    }
}
