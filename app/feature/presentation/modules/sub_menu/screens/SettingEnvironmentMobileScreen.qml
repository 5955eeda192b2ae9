import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.SubMenu

// The environment, phone: the app bar, the four choices and "Save" at the bottom.
Item {
    id: screen
    objectName: "settingEnvironmentMobileScreen"

    signal leave()

    SettingsAppBar {
        id: bar
        width: parent.width
        title: "Environment"
        onBackRequested: screen.leave()
    }
    EnvironmentList {
        id: list
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Scaled.r(16)
        anchors.rightMargin: Scaled.r(16)
        url: SettingEnvironmentCubit.state.url
    }
    CustomButton {
        objectName: "settingsSave"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Scaled.r(16)
        isEnabled: !SettingEnvironmentCubit.state.signingOut
        title: qsTrId("kit_save")
        onTap: SettingEnvironmentCubit.onChangedEnvironment(list.url)
    }
}
