import QtQuick
import Pelnari.Core
import Pelnari.Widgets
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
            Rectangle {
                width: parent.width
                height: card.implicitHeight + 2 * Scaled.h(24)
                radius: Scaled.r(12)
                color: AppTheme.colors.cardColor
                border.width: AppTheme.dark ? 0 : 1
                border.color: AppTheme.palette.cardBorder

                Column {
                    id: card
                    anchors.centerIn: parent
                    width: parent.width - 2 * Scaled.w(24)
                    spacing: Scaled.h(16)

                    ForgotPasswordFields {
                        id: fields
                        width: parent.width
                        form: screen.form
                        startEmail: screen.startEmail
                    }
                    CustomButton {
                        objectName: "forgotPasswordSend"
                        width: parent.width
                        height: Scaled.h(40)
                        title: qsTrId("auth_forgot_send")
                        isLoading: screen.holder.state.loading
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
        }
    }
}
