import QtQuick
import Pelnari.Widgets
import Pelnari.KitGallery

// The photo viewer on a picture that may be saved, as the image tap opens it.
GalleryPage {
    id: page
    property string picture: ""
    property bool saving: false
    property int saves: 0

    CustomPhotoView {
        objectName: "photoView"
        anchors.fill: parent
        pictureUrl: page.picture
        saveToGallery: true
        downloadUrl: "https://cdn.example.id/struk.png"
        saving: page.saving
        onSaveRequested: page.saves++
    }
}
