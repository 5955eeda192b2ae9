import QtQuick
import Pelnari.QuickReply

// The template form's sharing choice, bound to its holder.
QuickReplySharing {
    id: sharing

    required property QuickReplyFormCubit holder

    scope: sharing.holder.state.shareScope
    groupKey: sharing.holder.state.groupKey
    groupError: sharing.holder.state.groupError
    editable: sharing.holder.state.mayEdit
    onScopePicked: scope => sharing.holder.setShareScope(scope)
    onGroupPicked: key => sharing.holder.setGroup(key)
}
