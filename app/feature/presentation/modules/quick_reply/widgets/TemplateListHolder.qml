import QtQuick
import Pelnari.Widgets
import Pelnari.QuickReply

// The template list of a quick-reply screen, wide or phone: its toasts, the categories and
// page 1 once it is made, and `saved` each time a template write went through.
QuickReplyListCubit {
    id: holder
    objectName: "quickReplyListHolder"

    signal saved()

    readonly property EffectToasts toasts: EffectToasts { target: holder }
    readonly property Connections savedWatch: Connections {
        target: holder.writes
        function onStateChanged() {
            if (holder.writes.state.saved)
                holder.saved()
        }
    }

    Component.onCompleted: {
        holder.categories.getAllCategoryList()
        holder.reload()
    }
}
