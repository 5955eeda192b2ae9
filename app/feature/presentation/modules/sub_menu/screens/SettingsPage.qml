import QtQuick
import Pelnari.Widgets
import Pelnari.SubMenu

// The user's own settings: the menu beside the chosen page on desktop, the menu list whose
// entries open their pages on phones. The pages use the signed-in user's `settings`, which
// the frame hands in.
Item {
    id: page
    objectName: "settingsPage"

    property SettingsCubit settings: null

    // Desktop: a page's "Return", back to the inbox.
    signal returnRequested()
    // Phone: the menu's back arrow.
    signal closeRequested()

    // Pushed on the root navigator (phones), the back arrow takes it off again.
    onCloseRequested: Pages.close(page)

    SettingsLayoutLoader {
        id: layout
        anchors.fill: parent
        mobileSource: Qt.resolvedUrl("SettingsMobileScreen.qml")
        wideSource: Qt.resolvedUrl("SettingsScreen.qml")
        properties: ({ settings: page.settings })
    }
    Connections {
        target: layout.item
        ignoreUnknownSignals: true
        function onReturnRequested() { page.returnRequested() }
        function onCloseRequested() { page.closeRequested() }
    }
}
