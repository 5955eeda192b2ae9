import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Stands where the phone inbox goes: its app bar over the inbox placeholder.
Item {
    id: inbox

    signal menuRequested()

    HomeAppBar {
        id: appBar
        width: parent.width
        onMenuRequested: inbox.menuRequested()
    }
    InboxPlaceholder {
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
