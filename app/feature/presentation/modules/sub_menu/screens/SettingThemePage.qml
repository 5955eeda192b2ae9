import QtQuick
import Pelnari.Core
import Pelnari.SubMenu

// The theme: the page's choice applied through the app's ThemeCubit, in the phone or the
// desktop layout. Only the desktop page follows the frame's quick theme switch.
Item {
    id: page
    objectName: "settingThemePage"

    property SettingsCubit settings: null

    signal leave()

    SettingThemeCubit {
        objectName: "settingThemeHolder"
        theme: ThemeCubit
        followQuickToggle: !LayoutScale.isMobile
    }

    SettingsLayoutLoader {
        anchors.fill: parent
        mobileSource: Qt.resolvedUrl("SettingThemeMobileScreen.qml")
        wideSource: Qt.resolvedUrl("SettingThemeScreen.qml")
        onLeave: page.leave()
    }
}
