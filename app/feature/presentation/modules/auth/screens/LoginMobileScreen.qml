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
        fields.form.submit(screen.holder, fields.email, fields.password)
        focusSink.forceActiveFocus()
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
            AuthCard {
                width: parent.width
                inset: Scaled.w(16)
                verticalInset: Scaled.h(16)
                outlined: false

                LoginFields {
                    id: fields
                    width: parent.width
                    holder: screen.holder
                    enterSubmits: false
                    onSubmitRequested: screen.submit()
                    onForgotRequested: {
                        focusSink.forceActiveFocus()
                        screen.forgotPasswordRequested(fields.email)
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
        CustomText {
            objectName: "loginVersion"
            anchors.centerIn: parent
            text: fields.form.versionLabel()
            color: AppTheme.components.inputHint.color
            fontSize: Scaled.sp(12)
        }
    }
}
