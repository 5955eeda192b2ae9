import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Widgets

// The photo viewer as a page over the whole window; Escape or the back button closes it.
Popup {
    id: page

    required property url pictureUrl
    property bool saveToGallery: false
    property string downloadUrl: ""
    property string photoName: ""
    property bool saving: false

    signal saveRequested(string downloadUrl, string photoName)

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    background: Item {}

    contentItem: CustomPhotoView {
        objectName: "customPhotoView"
        pictureUrl: page.pictureUrl
        saveToGallery: page.saveToGallery
        downloadUrl: page.downloadUrl
        photoName: page.photoName
        saving: page.saving
        onBack: page.close()
        onSaveRequested: (downloadUrl, photoName) => page.saveRequested(downloadUrl, photoName)
    }
}
