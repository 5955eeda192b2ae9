import QtQuick
import Pelnari.Core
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

    ForgotPasswordButtons {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Scaled.w(16)
        spacing: Scaled.h(12)
        holder: screen.holder
        form: screen.form
        email: fields.email
        blockWhileSending: true
        onBack: screen.back()
    }
}
