import QtQuick
import Pelnari.Core
import Pelnari.QuickReply

// The template form's shortcut field ("/" before it), bound to its holder.
QuickReplyTextField {
    id: field

    required property QuickReplyFormCubit holder

    objectName: "quickReplyShortcut"
    rule: QuickReplyTextField.Shortcut
    prefix: "/"
    boxHeight: Scaled.h(40)
    hint: qsTrId("quick_reply_shortcut")
    initialText: field.holder.state.shortcut
    editable: field.holder.state.mayEdit
    errorText: field.holder.state.shortcutError
    onEdited: text => field.holder.setShortcut(text)
}
