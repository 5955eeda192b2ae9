import QtQuick
import Pelnari.SubMenu

// The environment, desktop: "Return" and "Save" in the bar, the title and the four choices.
SettingsWideScreen {
    objectName: "settingEnvironmentScreen"
    heading: qsTrId("setting_environment_heading")
    showSave: true
    saveEnabled: !SettingEnvironmentCubit.state.signingOut
    onSaveRequested: SettingEnvironmentCubit.onChangedEnvironment(list.url)

    EnvironmentList {
        id: list
        width: parent.width
        url: SettingEnvironmentCubit.state.url
    }
}
