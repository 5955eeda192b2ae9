import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The round profile photo with "Change Photo" and "Delete": the picked file, else the current
// picture, else the default avatar. Delete acts at once. Buttons stand beside the photo on
// wide layouts and under it on phones.
Item {
    id: block

    property string initialUrl: ""
    property bool wide: true

    // The current picture until Delete; set once from the initial one.
    property string currentUrl: ""
    property string pickedFile: ""

    signal picked(string path)
    signal deleted()

    Component.onCompleted: currentUrl = initialUrl

    readonly property real photoSize: wide ? Scaled.r(100) : Scaled.r(120)

    implicitWidth: wide ? photo.width + Scaled.w(24) + buttons.width : Math.max(photo.width, hints.implicitWidth)
    implicitHeight: wide ? photo.height + Scaled.h(12) + hints.implicitHeight
                         : photo.height + Scaled.h(12) + hints.implicitHeight + Scaled.h(12) + buttons.height

    Item {
        id: photo
        objectName: "profilePhoto"
        x: block.wide ? 0 : (block.width - width) / 2
        width: block.photoSize
        height: width

        Image {
            id: source
            objectName: "profilePhotoSource"
            visible: false
            asynchronous: true
            sourceSize.width: photo.width * 2
            sourceSize.height: photo.height * 2
            source: block.pickedFile !== "" ? ImageKind.url("", block.pickedFile)
                                            : ImageKind.url(block.currentUrl, "")
        }
        RoundPicture {
            anchors.fill: parent
            picture: source
            visible: source.status === Image.Ready
        }
        CustomImage {
            objectName: "profileDefaultAvatar"
            anchors.fill: parent
            visible: source.status !== Image.Ready
            source: "assets/svg/img_avt.svg"
        }
    }

    Grid {
        id: buttons
        x: block.wide ? photo.width + Scaled.w(24) : (block.width - width) / 2
        y: block.wide ? (photo.height - height) / 2 : hints.y + hints.height + Scaled.h(12)
        columns: 1
        spacing: Scaled.h(10)
        CustomButton {
            objectName: "changePhoto"
            width: block.wide ? Scaled.w(157) : Scaled.w(156)
            height: block.wide ? Scaled.h(38) : Scaled.h(32)
            title: qsTrId("account_change_photo")
            onTap: picker.open()
        }
        CustomButton {
            objectName: "deletePhoto"
            width: block.wide ? Scaled.w(157) : Scaled.w(156)
            height: block.wide ? Scaled.h(38) : Scaled.h(32)
            buttonType: CustomButton.Outline
            borderColor: AppTheme.colors.error
            textColor: AppTheme.colors.error
            title: qsTrId("account_delete_photo")
            onTap: {
                block.currentUrl = ""
                block.pickedFile = ""
                block.deleted()
            }
        }
    }

    Column {
        id: hints
        x: block.wide ? 0 : (block.width - width) / 2
        y: photo.height + Scaled.h(12)
        spacing: Scaled.h(2)
        CustomText {
            text: qsTrId("account_photo_size")
            color: AppTheme.colors.error
            fontSize: Scaled.sp(12)
        }
        CustomText {
            text: qsTrId("account_photo_format")
            color: AppTheme.colors.error
            fontSize: Scaled.sp(12)
        }
    }

    PickImageDialog {
        id: picker
        objectName: "profilePhotoPicker"
        onFinished: (path) => {
            if (path === "")
                return
            block.pickedFile = path
            block.picked(path)
        }
    }
}
