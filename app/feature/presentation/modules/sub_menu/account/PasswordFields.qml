import QtQuick
import Pelnari.Core
import Pelnari.Auth

// The inputs of a password form with the checklist under the new password: the old password
// first when changing one, then the new password and its confirmation. Every edit and every
// validity report goes to the form.
Column {
    id: fields

    required property PasswordForm form
    property bool withOldPassword: false
    property bool wide: true

    spacing: Scaled.h(20)

    PasswordField {
        objectName: "oldPassword"
        width: parent.width
        visible: fields.withOldPassword
        wide: fields.wide
        currentPassword: true
        label: qsTrId("account_old_password")
        hintText: qsTrId("account_old_password_hint")
        onEdited: (text) => fields.form.oldPasswordEdited(text)
        onValidityChanged: (valid) => fields.form.oldPasswordValid = valid
    }
    PasswordField {
        objectName: "newPassword"
        width: parent.width
        wide: fields.wide
        label: qsTrId(fields.withOldPassword ? "account_new_password" : "account_password")
        hintText: qsTrId(fields.withOldPassword ? "account_new_password_hint" : "account_password_hint")
        onEdited: (text) => fields.form.passwordEdited(text)
        onValidityChanged: (valid) => fields.form.passwordValid = valid
        below: PasswordChecklist {
            objectName: "passwordChecklist"
            form: fields.form
        }
    }
    PasswordField {
        objectName: "confirmPassword"
        width: parent.width
        wide: fields.wide
        label: qsTrId("account_confirm_password")
        hintText: qsTrId("account_confirm_password_hint")
        onEdited: (text) => fields.form.confirmationEdited(text)
        onValidityChanged: (valid) => fields.form.confirmationValid = valid
    }
}
