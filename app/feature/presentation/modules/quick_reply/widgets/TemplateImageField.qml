import QtQuick
import Pelnari.QuickReply

// The template form's image, bound to its holder.
QuickReplyImageField {
    id: field

    required property QuickReplyFormCubit holder

    imagePath: field.holder.state.imagePath
    busy: field.holder.state.imageLoading
    editable: field.holder.state.mayEdit
    onPicked: path => field.holder.pickImage(path)
    onFailed: field.holder.imagePickFailed()
    onDeleted: field.holder.deleteImage()
}
