import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Auth

// The request form's send button over its way back. While the request runs, send shows its
// ring; with `blockWhileSending` it also takes no taps and keeps its colour.
Column {
    id: buttons

    required property ChangePasswordCubit holder
    required property ForgotPasswordForm form
    required property string email
    property bool blockWhileSending: false

    signal back()

    CustomButton {
        objectName: "forgotPasswordSend"
        width: parent.width
        height: Scaled.h(40)
        title: qsTrId("auth_forgot_send")
        isLoading: buttons.holder.state.loading
        isEnabled: !(buttons.blockWhileSending && buttons.holder.state.loading)
        disabledColor: enabledColor
        onTap: buttons.form.send(buttons.holder, buttons.email)
    }
    CustomButton {
        objectName: "forgotPasswordReturn"
        width: parent.width
        height: Scaled.h(40)
        buttonType: CustomButton.Outline
        title: qsTrId("auth_forgot_return")
        onTap: buttons.back()
    }
}
