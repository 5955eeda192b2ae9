import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Auth

// The sign-in form of narrow windows: the logo and a card, scrollable, and the version in a
// bar at the bottom. Enter does not submit here.
Item {
    id: screen
    objectName: "loginMobileScreen"

    required property LoginCubit holder

    signal forgotPasswordRequested(string email)

    function submit() {
        form.submit(screen.holder, emailField.text, passwordField.text)
        focusSink.forceActiveFocus()
    }

    LoginForm {
        id: form
        objectName: "loginForm"
    }
    Component.onCompleted: form.initialHistoryLogin()
    Connections {
        target: form
        // The remembered address arrives late, from the secure store: it fills the field only
        // while nothing was typed there, so an early keystroke is never overwritten.
        function onRememberedEmailChanged() {
            if (emailField.text === "" && form.rememberedEmail !== "")
                emailField.text = form.rememberedEmail
        }
    }

    Item {
        id: focusSink
        focus: true
    }
    TapHandler { onTapped: focusSink.forceActiveFocus() }

    Flickable {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: versionBar.top
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * Scaled.h(24)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: Scaled.w(16)
            y: Scaled.h(56)
            width: parent.width - 2 * Scaled.w(16)
            spacing: Scaled.h(24)

            ProductLogo {
                objectName: "loginLogo"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Scaled.w(200)
            }
            Rectangle {
                width: parent.width
                height: card.implicitHeight + 2 * Scaled.h(16)
                radius: Scaled.r(12)
                color: AppTheme.colors.cardColor

                Column {
                    id: card
                    anchors.centerIn: parent
                    width: parent.width - 2 * Scaled.w(16)
                    spacing: Scaled.h(12)

                    FieldCaption { text: qsTrId("auth_email_label") }
                    CustomInputTextFieldWidget {
                        id: emailField
                        objectName: "loginEmailField"
                        width: parent.width
                        inputType: InputValidation.Email
                        hintText: qsTrId("auth_email_hint")
                        onValidityChanged: (valid) => form.emailValid = valid
                    }
                    FieldCaption { text: qsTrId("auth_password_label") }
                    LoginPasswordTextField {
                        id: passwordField
                        objectName: "loginPasswordField"
                        width: parent.width
                        submits: false
                        errorText: form.passwordError
                        visibleText: form.passwordVisible
                        onEdited: (text) => form.checkPassword(text)
                        onToggled: (visible) => form.passwordVisible = visible
                    }
                    Item {
                        width: parent.width
                        height: forgot.implicitHeight
                        ForgotPasswordLink {
                            id: forgot
                            anchors.right: parent.right
                            onActivated: {
                                focusSink.forceActiveFocus()
                                screen.forgotPasswordRequested(emailField.text)
                            }
                        }
                    }
                    LoginButton {
                        holder: screen.holder
                        onTap: screen.submit()
                    }
                }
            }
        }
    }

    Rectangle {
        id: versionBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Scaled.h(40)
        color: AppTheme.colors.scaffoldBackgroundColor
        Text {
            objectName: "loginVersion"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: form.versionLabel()
            color: AppTheme.components.inputHint.color
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(12)
        }
    }
}
