import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Auth

// The sign-in form of wide windows: a 600-wide card in the middle, scrollable when the window
// is low. Enter in either field submits.
Item {
    id: screen
    objectName: "loginScreen"

    required property LoginCubit holder

    signal forgotPasswordRequested(string email)

    function submit() {
        if (emailField.text !== "" && passwordField.text !== "")
            focusSink.forceActiveFocus()
        form.submit(screen.holder, emailField.text, passwordField.text)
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
        objectName: "loginFocusSink"
        focus: true
    }
    TapHandler { onTapped: focusSink.forceActiveFocus() }

    // The window's lower right corner: the self-update for the application's published version
    // record (no request of its own; nothing while there is no record). Its holder reads the
    // deployment settings and its button draws shapes, so it is loaded by address, in the
    // background, once the form has been drawn: the first frame waits for none of it.
    Loader {
        id: updateCorner
        objectName: "signInUpdateCorner"
        z: 1
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Scaled.r(16)
        asynchronous: true

        readonly property var record: AppVersionCubit.state.hasVersion ? AppVersionCubit.state.record : null
        property bool drawn: false

        active: drawn && record !== null
        onActiveChanged: if (active && !item) setSource("qrc:/qt/qml/Pelnari/Update/widgets/SelfUpdatePrompt.qml", { version: record })
        onRecordChanged: if (item && record) item.version = record
    }
    Connections {
        target: screen.Window.window
        enabled: !updateCorner.drawn
        function onFrameSwapped() { updateCorner.drawn = true }
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, card.height + 2 * Scaled.h(24))
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Rectangle {
            id: card
            objectName: "loginCard"
            anchors.centerIn: parent
            width: Math.min(Scaled.w(600), screen.width - 2 * Scaled.w(16))
            height: content.implicitHeight + 2 * Scaled.h(40)
            radius: Scaled.r(12)
            color: AppTheme.colors.cardColor
            border.width: AppTheme.dark ? 0 : 1
            border.color: AppTheme.palette.cardBorder

            Column {
                id: content
                anchors.centerIn: parent
                width: parent.width - 2 * Scaled.w(40)
                spacing: Scaled.h(12)

                ProductLogo {
                    objectName: "loginLogo"
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                Item { width: 1; height: Scaled.h(8) }
                FieldCaption { text: qsTrId("auth_email_label") }
                CustomInputTextFieldWidget {
                    id: emailField
                    objectName: "loginEmailField"
                    width: parent.width
                    inputType: InputValidation.Email
                    hintText: qsTrId("auth_email_hint")
                    onValidityChanged: (valid) => form.emailValid = valid
                    onSubmitted: screen.submit()
                }
                FieldCaption { text: qsTrId("auth_password_label") }
                LoginPasswordTextField {
                    id: passwordField
                    objectName: "loginPasswordField"
                    width: parent.width
                    errorText: form.passwordError
                    visibleText: form.passwordVisible
                    onEdited: (text) => form.checkPassword(text)
                    onToggled: (visible) => form.passwordVisible = visible
                    onSubmitted: screen.submit()
                }
                Item {
                    width: parent.width
                    height: forgot.implicitHeight
                    ForgotPasswordLink {
                        id: forgot
                        anchors.right: parent.right
                        onActivated: screen.forgotPasswordRequested(emailField.text)
                    }
                }
                LoginButton {
                    holder: screen.holder
                    onTap: screen.submit()
                }
                Text {
                    objectName: "loginVersion"
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: form.versionLabel()
                    color: AppTheme.colors.hintColor
                    font.family: AppTheme.fontFamily
                    font.pixelSize: Scaled.sp(12)
                }
            }
        }
    }
}
