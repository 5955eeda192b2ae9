import QtQuick
import Pelnari.Core
import Pelnari.Chat

// The panel's card: the tab set of the active conversation's marketplace, made anew only when
// the marketplace changes; empty for any other or no conversation.
Rectangle {
    id: screen
    objectName: "attachmentScreen"

    color: AppTheme.colors.cardColor

    AttachmentTabs {
        id: tabRules
        objectName: "attachmentTabs"
        onTabSetChanged: screen.rebuild()
    }
    Component.onCompleted: rebuild()

    // The set shown, so that the first announcement and completion make it once.
    property int shownSet: -1

    function rebuild() {
        if (tabRules.tabSet === shownSet)
            return
        shownSet = tabRules.tabSet
        tabSet.sourceComponent = null
        tabSet.sourceComponent = tabRules.tabSet >= 0 ? messageTab : null
    }

    Loader {
        id: tabSet
        objectName: "attachmentTabSet"
        anchors.fill: parent
        onLoaded: (item as AttachmentMessageTab).tabs = tabRules
    }
    Component {
        id: messageTab
        AttachmentMessageTab {}
    }
}
