import QtQuick
import Pelnari.QuickReply

// The template form's name field, bound to its holder.
QuickReplyTextField {
    id: field

    required property QuickReplyFormCubit holder

    objectName: "quickReplyName"
    rule: QuickReplyTextField.Name
    hint: qsTrId("quick_reply_template_name_hint")
    initialText: field.holder.state.name
    editable: field.holder.state.mayEdit
    errorText: field.holder.state.nameError
    onEdited: text => field.holder.setName(text)
}
