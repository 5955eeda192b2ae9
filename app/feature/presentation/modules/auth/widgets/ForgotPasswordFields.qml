import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Auth

// The request form's title, explanation and e-mail field, shared by both layouts.
Column {
    id: fields

    required property ForgotPasswordForm form
    required property string startEmail
    readonly property string email: emailField.text

    spacing: Scaled.h(16)

    Component.onCompleted: emailField.text = form.autoInputEmail(startEmail)

    CustomText {
        objectName: "forgotPasswordTitle"
        text: qsTrId("auth_forgot_link")
        fontSize: Scaled.sp(20)
        font.weight: Font.DemiBold
    }
    WrappedText {
        width: parent.width
        text: qsTrId("auth_forgot_explanation")
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    CustomInputTextFieldWidget {
        id: emailField
        objectName: "forgotPasswordEmailField"
        width: parent.width
        inputType: InputValidation.Email
        hintText: qsTrId("auth_email_hint")
        onValidityChanged: (valid) => fields.form.emailValid = valid
    }
}
