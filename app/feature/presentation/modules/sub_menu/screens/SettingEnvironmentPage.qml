import QtQuick
import Pelnari.Widgets
import Pelnari.SubMenu

// The backend of the next start (developer builds only): the page owns its holder, reads the
// stored choice once shown and asks to restart after a save.
Item {
    id: page
    objectName: "settingEnvironmentPage"

    property SettingsCubit settings: null

    signal leave()

    SettingEnvironmentCubit {
        id: environment
        objectName: "settingEnvironmentHolder"
        Component.onCompleted: initialEnvironment()
    }
    EffectToasts {
        target: environment
        onOtherEffect: (effect) => {
            if (effect.target === "restart")
                Confirmation.show(effect.message, () => environment.restart(),
                                  { titleSubmit: qsTrId("setting_environment_restart"), disableCancelButton: true })
        }
    }

    SettingsLayoutLoader {
        anchors.fill: parent
        mobileSource: Qt.resolvedUrl("SettingEnvironmentMobileScreen.qml")
        wideSource: Qt.resolvedUrl("SettingEnvironmentScreen.qml")
        onLeave: page.leave()
    }
}
