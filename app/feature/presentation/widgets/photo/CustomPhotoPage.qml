import QtQuick
import Pelnari.Widgets

// The photo viewer as a page over the whole window; Escape or the back button closes it.
// The page owns the save: its holder lives and closes with the page, so a save still running
// when the page goes shows no toast.
FullWindowLayer {
    id: page

    required property url pictureUrl
    property bool saveToGallery: false
    property string downloadUrl: ""
    property string photoName: ""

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
