import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Auth

// The sign-in fields of both layouts on their own LoginForm: e-mail (filled with the
// remembered address), password, the reset link and the sign-in button. `submitRequested`
// comes from the button and, with `enterSubmits`, from Enter in either field.
Column {
    id: fields

    required property LoginCubit holder
    property bool enterSubmits: true
    readonly property LoginForm form: loginForm
    readonly property string email: emailField.text
    readonly property string password: passwordField.text

    signal submitRequested()
    signal forgotRequested()

    spacing: Scaled.h(12)

    LoginForm {
        id: loginForm
        objectName: "loginForm"
    }
    EffectToasts { target: loginForm }
    Component.onCompleted: loginForm.initialHistoryLogin()
    Connections {
        target: loginForm
        // The remembered address arrives late, from the secure store: it fills the field only
        // while nothing was typed there, so an early keystroke is never overwritten.
        function onRememberedEmailChanged() {
            if (emailField.text === "" && loginForm.rememberedEmail !== "")
                emailField.text = loginForm.rememberedEmail
        }
    }

    FieldCaption { text: qsTrId("auth_email_label") }
    CustomInputTextFieldWidget {
        id: emailField
        objectName: "loginEmailField"
        width: parent.width
        inputType: InputValidation.Email
        hintText: qsTrId("auth_email_hint")
        onValidityChanged: (valid) => loginForm.emailValid = valid
        onSubmitted: if (fields.enterSubmits) fields.submitRequested()
    }
    FieldCaption { text: qsTrId("auth_password_label") }
    LoginPasswordTextField {
        id: passwordField
        objectName: "loginPasswordField"
        width: parent.width
        submits: fields.enterSubmits
        errorText: loginForm.passwordError
        visibleText: loginForm.passwordVisible
        onEdited: (text) => loginForm.checkPassword(text)
        onToggled: (visible) => loginForm.passwordVisible = visible
        onSubmitted: fields.submitRequested()
    }
    Item {
        width: parent.width
        height: forgot.implicitHeight
        ForgotPasswordLink {
            id: forgot
            anchors.right: parent.right
            onActivated: fields.forgotRequested()
        }
    }
    LoginButton {
        holder: fields.holder
        onTap: fields.submitRequested()
    }
}
