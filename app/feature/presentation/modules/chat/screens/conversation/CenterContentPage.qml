import QtQuick
import Pelnari.Core
import Pelnari.Chat

// The middle column of the desktop chat page while a conversation is active. It stays in
// place from one conversation to the next; the inbox holders it reads (thread, sender,
// conversation list, tags) are the chat page's, found above it.
Item {
    id: page
    objectName: "centerContentPage"

    // The conversation screen it shows; the desktop conversation screen when none is given.
    property Component screen: Component { CenterChatScreen {} }

    Responsive {
        anchors.fill: parent
        tablet: page.screen
    }
}
