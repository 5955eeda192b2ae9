import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Auth

// The request form of narrow windows: the form at the top, the buttons at the bottom; while
// the request runs the send button becomes a ring that takes no taps.
Item {
    id: screen
    objectName: "forgotPasswordMobileScreen"

    required property ChangePasswordCubit holder
    required property ForgotPasswordForm form
    required property string startEmail

    signal back()

    ForgotPasswordFields {
        id: fields
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.w(16)
        anchors.topMargin: Scaled.h(56)
        form: screen.form
        startEmail: screen.startEmail
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Scaled.w(16)
        spacing: Scaled.h(12)

        CustomButton {
            objectName: "forgotPasswordSend"
            width: parent.width
            height: Scaled.h(40)
            title: qsTrId("auth_forgot_send")
            isLoading: screen.holder.state.loading
            isEnabled: !screen.holder.state.loading
            disabledColor: enabledColor
            onTap: screen.form.send(screen.holder, fields.email)
        }
        CustomButton {
            objectName: "forgotPasswordReturn"
            width: parent.width
            height: Scaled.h(40)
            buttonType: CustomButton.Outline
            title: qsTrId("auth_forgot_return")
            onTap: screen.back()
        }
    }
}
