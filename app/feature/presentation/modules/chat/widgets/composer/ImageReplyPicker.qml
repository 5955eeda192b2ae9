import QtQuick
import Pelnari.Widgets
import Pelnari.Chat

// Asks for a picture for the open conversation; a picked one leaves at once as a reply of its
// own.
PickImageDialog {
    id: picker

    required property real buyerId
    required property real storeId

    onFinished: (path) => sending.send(path)

    ImageSending {
        id: sending
        buyerId: picker.buyerId
        storeId: picker.storeId
    }
}
