import QtQuick
import Pelnari.AutoReply

// The responder form's store picker, bound to the form's holders. Stores of an earlier
// showing are no choice before a channel is.
AutoReplyPicker {
    id: picker

    required property ResponderFormHolders holders

    objectName: "autoReplyFormStore"
    hint: qsTrId("auto_reply_select_shop")
    items: picker.holders.form.state.channelKey === "" ? [] : picker.holders.stores.state.choices
    loading: picker.holders.stores.state.loading
    value: picker.holders.form.state.storeKey
    errorText: picker.holders.form.state.storeError
    onPicked: key => picker.holders.form.setStore(key)
}
