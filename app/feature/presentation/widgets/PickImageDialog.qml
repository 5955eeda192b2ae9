import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets

// Asks where a picture comes from and hands back its file: the library through the platform
// picker, the camera through the camera capture (label "Select"). Both apply the 2 MiB rule.
// finished() carries the path, or "" for nothing; failed() comes first when the picked file
// could not be read as an image. A dialog 250 wide; a bottom sheet on phones.
Item {
    id: root

    signal finished(string path)
    signal failed()

    function open() { chooser.open() }

    anchors.fill: parent

    ImageSourceChoice {
        id: choice
        objectName: "imageSourceChoice"
        onPicked: path => root.finished(path)
        onFailed: root.failed()
    }
    EffectToasts { target: choice }

    Popup {
        id: chooser
        objectName: "imageSourceDialog"
        readonly property bool mobile: LayoutScale.isMobile
        modal: true
        T.Overlay.modal: ModalSurround { color: AppTheme.palette.scrim }
        closePolicy: Popup.NoAutoClose
        width: mobile ? root.width - 2 * Scaled.w(24) : Scaled.w(250)
        x: (root.width - width) / 2
        y: mobile ? root.height - height - Scaled.h(24) : (root.height - height) / 2
        padding: Scaled.r(16)
        background: Rectangle {
            radius: Scaled.r(chooser.mobile ? 12 : 16)
            color: chooser.mobile ? AppTheme.components.bottomSheetBackground
                                  : AppTheme.components.dialogBackground
        }
        contentItem: ImageSourceView {
            objectName: "imageSourceView"
            outlined: LayoutScale.isMobile
            onDismissed: {
                chooser.close()
                root.finished("")
            }
            onChosen: source => {
                chooser.close()
                if (source === 0)
                    choice.pickFromGallery()
                else
                    camera.open()
            }
        }
    }

    WindowsCameraDialog {
        id: camera
        objectName: "imageSourceCameraDialog"
        labelSubmit: qsTrId("image_source_select")
        onFinished: path => root.finished(path)
    }
}
