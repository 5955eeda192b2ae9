import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets

// The camera capture as a modal dialog, 90 % of the window wide. Only its close icon and its
// send button close it; finished() carries the picture's path, or "" for none.
Popup {
    id: dialog

    property string labelSubmit: ""

    signal finished(string picturePath)

    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: parent ? parent.width * 0.9 : Scaled.w(800)
    height: parent ? parent.height * 0.9 : Scaled.h(560)
    modal: true
    T.Overlay.modal: ModalSurround { color: AppTheme.palette.scrim }
    closePolicy: Popup.NoAutoClose
    padding: 0
    background: null

    onOpened: (contentItem as WindowsCamera).capture.start()

    contentItem: WindowsCamera {
        objectName: "windowsCamera"
        autoStart: false
        labelSubmit: dialog.labelSubmit
        onFinished: path => {
            dialog.close()
            dialog.finished(path)
        }
    }
}
