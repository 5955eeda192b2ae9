import QtQuick
import Pelnari.Widgets
import Pelnari.SubMenu

// A settings page that writes the app's settings: it owns the writes (and their toasts) and
// shows the phone or the desktop layout.
Item {
    id: page

    property SettingsCubit settings: null
    required property url mobileSource
    required property url wideSource

    // "Return" on desktop, the back arrow on phones.
    signal leave()

    UpdateSettingsCubit {
        id: update
        objectName: "updateSettingsHolder"
        settings: page.settings
    }
    EffectToasts { target: update }

    SettingsLayoutLoader {
        anchors.fill: parent
        mobileSource: page.mobileSource
        wideSource: page.wideSource
        onLeave: page.leave()
    }
}
