import QtQuick
import Pelnari.Core
import Pelnari.QuickReply

// The template form's category picker, bound to its holder.
CategoryDropdown {
    id: picker

    required property QuickReplyFormCubit holder

    name: "quickReplyFormCategory"
    fieldHeight: Scaled.h(40)
    value: picker.holder.state.categoryKey
    readOnly: !picker.holder.state.mayEdit
    onPicked: key => picker.holder.setCategory(key === "" ? -1 : Number(key))
}
