import QtQuick
import Pelnari.Chat

// Where the tag panel's requests open their dialogs: the tag list with the conversation's
// current tag, and the tag form for a new or an edited tag. The list's pick and the form's
// closing go back to the listeners, which save the tag or return to the list. A dialog
// component is a pop-up: the list takes `currentTagId` and signals `tagChosen(tagId)`, the
// form takes `tag`; both end with `closed()`.
Item {
    id: host

    required property InboxListeners listeners
    property Component tagsDialog: null
    property Component tagFormDialog: null
    // The dialog shown now, if any.
    property QtObject shown: null

    function present(component, properties, onClosed) {
        if (host.shown)
            host.shown.destroy()
        host.shown = null
        if (!component)
            return null
        const dialog = component.createObject(host, properties)
        if (!dialog)
            return null
        dialog.closed.connect(() => {
            // The page may be going away with the dialog still open.
            if (!host)
                return
            onClosed()
            if (host.shown === dialog) {
                host.shown = null
                dialog.destroy()
            }
        })
        host.shown = dialog
        dialog.open()
        return dialog
    }

    Connections {
        target: host.listeners
        function onTagsRequested(buyerId, currentTagId) {
            let chosen = false
            const dialog = host.present(host.tagsDialog, { currentTagId: currentTagId }, () => {})
            if (dialog)
                dialog.tagChosen.connect((tagId) => {
                    if (chosen)
                        return
                    // "No tag" (its tag was deleted) leaves the list open for a pick.
                    chosen = tagId !== null
                    host.listeners.chooseTag(tagId)
                })
        }
        function onTagFormRequested(buyerId, tag) {
            host.present(host.tagFormDialog, { tag: tag }, () => host.listeners.tagFormClosed())
        }
    }
}
