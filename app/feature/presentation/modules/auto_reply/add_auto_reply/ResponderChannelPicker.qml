import QtQuick
import Pelnari.AutoReply

// The responder form's channel picker, bound to the form's holders.
AutoReplyPicker {
    id: picker

    required property ResponderFormHolders holders

    objectName: "autoReplyFormChannel"
    hint: qsTrId("auto_reply_select_channel")
    value: picker.holders.form.state.channelKey
    errorText: picker.holders.form.state.channelError
    onPicked: key => picker.holders.form.setChannel(key)
}
