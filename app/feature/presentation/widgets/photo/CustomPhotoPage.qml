import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets

// The photo viewer as a page over the whole window; Escape or the back button closes it.
// The page owns the save: its holder lives and closes with the page, so a save still running
// when the page goes shows no toast.
Popup {
    id: page

    required property url pictureUrl
    property bool saveToGallery: false
    property string downloadUrl: ""
    property string photoName: ""

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    T.Overlay.modal: ModalSurround { color: AppTheme.palette.scrim }
    padding: 0
    closePolicy: Popup.CloseOnEscape
    background: Item {}

    SaveImageCubit { id: saver; objectName: "saveImageHolder" }
    readonly property saveImageState saveState: saver.state
    EffectToasts { target: saver }

    contentItem: Item {
        CustomPhotoView {
            objectName: "customPhotoView"
            anchors.fill: parent
            pictureUrl: page.pictureUrl
            saveToGallery: page.saveToGallery
            downloadUrl: page.downloadUrl
            photoName: page.photoName
            saving: page.saveState.loading
            onBack: page.close()
            onSaveRequested: (downloadUrl, photoName) => saver.save(downloadUrl, photoName !== "" ? photoName : null)
        }
        // The window's toasts lie under this page: its save toasts show here, over the picture.
        CustomToastHost { anchors.fill: parent }
    }
}
