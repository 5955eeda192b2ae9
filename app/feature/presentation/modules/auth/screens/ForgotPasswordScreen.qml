import QtQuick
import Pelnari.Core
import Pelnari.Auth

// The request form of wide windows: the logo a fifth of the window down, then a 500-wide card.
Item {
    id: screen
    objectName: "forgotPasswordScreen"

    required property ChangePasswordCubit holder
    required property ForgotPasswordForm form
    required property string startEmail

    signal back()

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.y + column.implicitHeight + Scaled.h(24)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            y: screen.height / 5
            width: Math.min(Scaled.w(500), screen.width - 2 * Scaled.w(16))
            spacing: Scaled.h(24)

            ProductLogo {
                objectName: "forgotPasswordLogo"
                anchors.horizontalCenter: parent.horizontalCenter
            }
            AuthCard {
                width: parent.width
                spacing: Scaled.h(16)

                ForgotPasswordFields {
                    id: fields
                    width: parent.width
                    form: screen.form
                    startEmail: screen.startEmail
                }
                ForgotPasswordButtons {
                    width: parent.width
                    spacing: Scaled.h(16)
                    holder: screen.holder
                    form: screen.form
                    email: fields.email
                    onBack: screen.back()
                }
            }
        }
    }
}
