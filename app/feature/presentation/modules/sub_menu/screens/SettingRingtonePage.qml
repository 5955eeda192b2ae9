import QtQuick
import Pelnari.Widgets
import Pelnari.SubMenu

// The notification sound: the page owns its writes and preview and shows the phone or the
// desktop layout.
Item {
    id: page
    objectName: "settingRingtonePage"

    property SettingsCubit settings: null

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
        mobileSource: Qt.resolvedUrl("SettingRingtoneMobileScreen.qml")
        wideSource: Qt.resolvedUrl("SettingRingtoneScreen.qml")
    }
    Connections {
        target: layout.item
        ignoreUnknownSignals: true
        function onLeave() { page.leave() }
    }
}
