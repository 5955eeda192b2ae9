import QtQuick
import Pelnari.QuickReply

// The template form's message field, bound to its holder.
QuickReplyTextField {
    id: field

    required property QuickReplyFormCubit holder

    objectName: "quickReplyContent"
    rule: QuickReplyTextField.Content
    multiLine: true
    hint: qsTrId("quick_reply_message_hint")
    initialText: field.holder.state.content
    editable: field.holder.state.mayEdit
    errorText: field.holder.state.contentError
    onEdited: text => field.holder.setContent(text)
}
