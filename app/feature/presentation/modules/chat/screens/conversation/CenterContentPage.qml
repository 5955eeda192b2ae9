import QtQuick
import Pelnari.Core
import Pelnari.Chat

// The middle column of the desktop chat page while a conversation is active. It stays in
// place from one conversation to the next, and so do its own holders (shortcuts, their
// categories, the pinned attachment); the inbox holders it reads (thread, sender, conversation
// list, composer activity and menu, tags) are the chat page's, found above it.
Item {
    id: page
    objectName: "centerContentPage"

    ShortcutsCubit { objectName: "shortcutsHolder" }
    ShortcutCategoryCubit { objectName: "shortcutCategoryHolder" }
    AttachmentPinnedCubit { objectName: "attachmentPinnedHolder" }

    // The conversation screen it shows; the desktop conversation screen when none is given.
    property Component screen: Component { CenterChatScreen {} }

    Responsive {
        anchors.fill: parent
        tablet: page.screen
    }
}
