import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Auth

// The sign-in button: "Login", white on the accent colour, its ring while a sign-in runs,
// when it also takes no taps.
CustomButton {
    required property LoginCubit holder

    objectName: "loginButton"
    width: parent ? parent.width : implicitWidth
    height: Scaled.h(40)
    title: qsTrId("auth_login_button")
    isLoading: holder.state.loading
    isEnabled: !holder.state.loading
    disabledColor: enabledColor
}
