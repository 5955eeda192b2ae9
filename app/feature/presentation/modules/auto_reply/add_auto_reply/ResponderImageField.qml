import QtQuick
import Pelnari.QuickReply
import Pelnari.AutoReply

// The responder form's image, bound to the form's holders.
QuickReplyImageField {
    id: field

    required property ResponderFormHolders holders

    imagePath: field.holders.form.state.imagePath
    busy: field.holders.form.state.imageLoading
    onPicked: path => field.holders.form.pickImage(path)
    onFailed: field.holders.form.imagePickFailed()
    onDeleted: field.holders.form.deleteImage()
}
