pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets

// The optional image of a template: the picture, or an empty box to add one (a ring while
// the stored picture arrives), beside the size and format rules. A tap opens the image
// choice: the library, the camera on phones, or no picture.
Row {
    id: imageField
    objectName: "quickReplyImageField"

    property string imagePath: ""
    property bool busy: false
    property bool editable: true
    readonly property bool mobile: LayoutScale.isMobile
    readonly property real side: mobile ? Scaled.r(80) : Scaled.r(112)

    signal picked(string path)
    // The picked file could not be read as an image.
    signal failed()
    signal deleted()

    spacing: Scaled.w(12)

    Rectangle {
        id: box
        objectName: "quickReplyImageBox"
        width: imageField.side
        height: imageField.side
        radius: Scaled.r(8)
        color: imageField.imagePath !== "" ? "transparent" : AppTheme.components.inputFill
        border.width: imageField.imagePath !== "" ? 0 : 1
        border.color: ColorConstants.colorPrimaryBorder
        CustomImage {
            objectName: "quickReplyImage"
            anchors.fill: parent
            visible: imageField.imagePath !== ""
            localFile: imageField.imagePath
        }
        Column {
            anchors.centerIn: parent
            visible: imageField.imagePath === "" && !imageField.busy
            spacing: Scaled.h(4)
            TintedImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Scaled.r(24)
                height: Scaled.r(24)
                picture: ImagesPath.url("assets/svg/image-upload.svg")
                tint: AppTheme.colors.iconColor
            }
            CustomText {
                visible: !imageField.mobile
                text: qsTrId("quick_reply_add_image")
                fontSize: Scaled.sp(12)
            }
        }
        ProgressRing {
            anchors.centerIn: parent
            visible: imageField.busy && imageField.imagePath === ""
            width: imageField.mobile ? Scaled.r(60) : Scaled.r(40)
            height: width
        }
        MouseArea {
            anchors.fill: parent
            enabled: imageField.editable
            cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: chooser.open()
        }
    }
    // The rules wrap within the field (every owner gives it a width): on a phone the size
    // rule is wider than what is left beside the box.
    Column {
        id: rules
        width: Math.max(0, imageField.width - box.width - imageField.spacing)
        anchors.verticalCenter: box.verticalCenter
        spacing: Scaled.h(6)
        Repeater {
            model: [qsTrId("quick_reply_image_size_rule"), qsTrId("quick_reply_image_format_rule")]
            Row {
                required property string modelData
                width: rules.width
                spacing: Scaled.w(6)
                Rectangle {
                    id: dot
                    anchors.verticalCenter: parent.verticalCenter
                    width: Scaled.r(6)
                    height: width
                    radius: width / 2
                    color: AppTheme.colors.error
                }
                CustomText {
                    width: parent.width - dot.width - parent.spacing
                    text: parent.modelData
                    fontSize: Scaled.sp(12)
                    color: AppTheme.colors.error
                    wrapMode: Text.WordWrap
                }
            }
        }
    }

    ImageSourceChoice {
        id: gallery
        objectName: "quickReplyImageGallery"
        onPicked: path => imageField.picked(path)
        onFailed: imageField.failed()
    }
    EffectToasts { target: gallery }
    WindowsCameraDialog {
        id: camera
        objectName: "quickReplyCameraDialog"
        labelSubmit: qsTrId("image_source_select")
        onFinished: path => imageField.picked(path)
    }
    Popup {
        id: chooser
        objectName: "quickReplyImageDialog"
        parent: T.Overlay.overlay
        modal: true
        T.Overlay.modal: ModalSurround { color: AppTheme.palette.scrim }
        closePolicy: Popup.CloseOnEscape
        width: imageField.mobile ? parent.width : Scaled.w(362)
        x: (parent.width - width) / 2
        y: imageField.mobile ? parent.height - height : (parent.height - height) / 2
        padding: Scaled.r(16)
        background: Rectangle {
            radius: Scaled.r(16)
            color: AppTheme.components.dialogBackground
        }
        Column {
        width: parent.width
            spacing: Scaled.h(10)
            DialogHeader {
                width: parent.width
                title: qsTrId("quick_reply_add_image")
                dialog: chooser
            }
            ChoiceButton {
                objectName: "quickReplySelectPhoto"
                title: qsTrId("quick_reply_select_photo")
                onTap: {
                    gallery.pickFromGallery()
                    chooser.close()
                }
            }
            ChoiceButton {
                objectName: "quickReplyTakePhoto"
                visible: imageField.mobile
                title: qsTrId("quick_reply_take_photo")
                onTap: {
                    camera.open()
                    chooser.close()
                }
            }
            ChoiceButton {
                objectName: "quickReplyDeletePhoto"
                textColor: AppTheme.colors.error
                title: qsTrId("quick_reply_delete_photo")
                onTap: {
                    imageField.deleted()
                    chooser.close()
                }
            }
        }
    }

    // One choice of the image dialog: an outlined button across it.
    component ChoiceButton: CustomButton {
        width: parent.width
        height: Scaled.h(36)
        buttonType: CustomButton.Outline
        borderColor: AppTheme.components.inputEnabledBorder
        textColor: AppTheme.textTheme.bodyMedium.color
    }
}
