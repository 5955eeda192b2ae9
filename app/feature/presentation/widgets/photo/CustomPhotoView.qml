import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A picture filling the page with zoom (pinch, wheel, double tap) and pan, a back button and,
// for a picture that may be kept, a save button that is grey while a save runs.
Rectangle {
    id: view

    required property url pictureUrl
    property bool saveToGallery: false
    property string downloadUrl: ""
    property string photoName: ""
    property bool saving: false
    readonly property real minScale: 1
    readonly property real maxScale: 5

    signal back()
    signal saveRequested(string downloadUrl, string photoName)

    color: AppTheme.palette.mediaBackdrop

    Flickable {
        id: flick
        objectName: "photoFlick"
        anchors.fill: parent
        clip: true
        contentWidth: Math.max(width, photo.width * photo.scale)
        contentHeight: Math.max(height, photo.height * photo.scale)
        boundsBehavior: Flickable.StopAtBounds

        Image {
            id: photo
            objectName: "photoImage"
            width: flick.width
            height: flick.height
            x: (flick.contentWidth - width) / 2
            y: (flick.contentHeight - height) / 2
            source: view.pictureUrl
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            transformOrigin: Item.Center
        }

        PinchHandler {
            target: photo
            minimumScale: view.minScale
            maximumScale: view.maxScale
            minimumRotation: 0
            maximumRotation: 0
        }
        WheelHandler {
            target: photo
            property: "scale"
            acceptedModifiers: Qt.NoModifier
            rotationScale: 1 / 600
        }
        TapHandler {
            onDoubleTapped: photo.scale = photo.scale > 1 ? 1 : 2.5
        }
    }

    ProgressRing {
        anchors.centerIn: parent
        width: Scaled.r(32); height: width
        visible: photo.status === Image.Loading
    }
    KitGlyph {
        objectName: "photoError"
        anchors.centerIn: parent
        kind: KitGlyph.Warning
        size: Scaled.r(40)
        color: AppTheme.components.inputHint.color
        visible: photo.status === Image.Error
    }

    Row {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Scaled.r(16)
        layoutDirection: Qt.LeftToRight

        PhotoRoundButton {
            objectName: "photoBack"
            glyph: KitGlyph.Back
            tip: qsTrId("kit_return")
            onClicked: view.back()
        }
    }
    PhotoRoundButton {
        objectName: "photoSave"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Scaled.r(16)
        visible: view.saveToGallery && view.downloadUrl !== ""
        glyph: KitGlyph.Download
        glyphColor: view.saving ? AppTheme.palette.neutralGrey : AppTheme.palette.onFill
        tip: qsTrId("kit_save_image")
        onClicked: if (!view.saving) view.saveRequested(view.downloadUrl, view.photoName)
    }
}
