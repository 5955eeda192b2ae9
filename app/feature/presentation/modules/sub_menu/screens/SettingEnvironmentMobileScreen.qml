import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.SubMenu

// The environment, phone: the app bar, the four choices and "Save" at the bottom.
SettingsPhoneScreen {
    objectName: "settingEnvironmentMobileScreen"
    title: "Environment"

    EnvironmentList {
        id: list
        width: parent.width
        url: SettingEnvironmentCubit.state.url
    }
    CustomButton {
        objectName: "settingsSave"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Scaled.r(16)
        isEnabled: !SettingEnvironmentCubit.state.signingOut
        title: qsTrId("kit_save")
        onTap: SettingEnvironmentCubit.onChangedEnvironment(list.url)
    }
}
