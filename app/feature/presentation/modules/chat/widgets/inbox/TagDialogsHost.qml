import QtQuick
import Pelnari.Chat

// The tag panel's dialogs: the tag list with the conversation's current tag, and the tag
// form for a new or an edited tag. The panel's requests open them; the list's pick and the
// form's closing go back to the listeners, which save the tag or return to the list.
Item {
    id: host

    required property InboxListeners listeners

    TagsDialog {
        id: tagsDialog
        // A pick was passed on since the list opened: later ones go nowhere.
        property bool chosen: false
        onAboutToShow: chosen = false
        onTagChosen: (tagId) => {
            if (tagsDialog.chosen)
                return
            // "No tag" (its tag was deleted) leaves the list open for a pick.
            tagsDialog.chosen = tagId !== null
            host.listeners.chooseTag(tagId)
        }
    }
    TagFormDialog {
        id: tagForm
        onClosed: host.listeners.tagFormClosed()
    }

    Connections {
        target: host.listeners
        function onTagsRequested(buyerId, currentTagId) {
            tagsDialog.currentTagId = currentTagId
            tagsDialog.open()
        }
        function onTagFormRequested(buyerId, tag) {
            tagsDialog.close()
            tagForm.tag = tag
            tagForm.open()
        }
    }
}
