import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.SubMenu

// The environment, desktop: "Return" and "Save" in the bar, the title and the four choices.
Item {
    id: screen
    objectName: "settingEnvironmentScreen"

    signal leave()

    SettingsHeaderBar {
        id: bar
        width: parent.width
        showSave: true
        saveEnabled: !SettingEnvironmentCubit.state.signingOut
        onReturnRequested: screen.leave()
        onSaveRequested: SettingEnvironmentCubit.onChangedEnvironment(list.url)
    }
    Column {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.r(20)
        spacing: Scaled.h(20)
        CustomText {
            width: parent.width
            text: qsTrId("setting_environment_heading")
            fontSize: Scaled.sp(16)
            font.weight: Font.DemiBold
        }
        EnvironmentList {
            id: list
            width: parent.width
            url: SettingEnvironmentCubit.state.url
        }
    }
}
