import QtQuick
import Pelnari.Widgets
import Pelnari.SubMenu

// Enter to send: the page owns its writes and shows the phone or the desktop layout.
Item {
    id: page
    objectName: "settingChatPage"

    property SettingsCubit settings: null

    // "Return" on desktop, the back arrow on phones.
    signal leave()

    UpdateSettingsCubit {
        id: update
        objectName: "updateSettingsHolder"
        settings: page.settings
    }
    EffectToasts { target: update }

    SettingsLayoutLoader {
        id: layout
        anchors.fill: parent
        mobileSource: Qt.resolvedUrl("SettingsChatMobileScreen.qml")
        wideSource: Qt.resolvedUrl("SettingChatScreen.qml")
    }
    Connections {
        target: layout.item
        ignoreUnknownSignals: true
        function onLeave() { page.leave() }
    }
}
