import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Auth

// The signed-in user's password change: the desktop form in the profile menu (with Return),
// or a page of its own on phones. A changed password ends the sign-in: after the notice the
// sign-in page replaces every page. A refusal is an error toast and the form stays filled.
Item {
    id: page
    objectName: "changePasswordPage"

    readonly property bool mobile: LayoutScale.isMobile

    // Return on the desktop form.
    signal back()

    // The phone page closes itself (no result).
    function close() {
        Pages.close(page)
    }

    ChangePasswordCubit {
        id: holder
        objectName: "changePasswordHolder"
    }
    EffectToasts { target: holder }
    // The shown layout's answer to the holder's new state.
    function react() {
        if (holder.state.succeeded)
            Confirmation.show(qsTrId("account_password_changed"), () => Pages.replaceAll(HomeNavigation.signInRoute()),
                              { titleSubmit: qsTrId("account_ok"), disableCancelButton: true })
    }

    Rectangle {
        anchors.fill: parent
        color: page.mobile ? AppTheme.colors.scaffoldBackgroundColor : "transparent"
    }


    // Both layouts stay made, each with a form of its own; the window's width shows one.
    Item {
        id: wideLayout
        anchors.fill: parent
        visible: !page.mobile
        Item {
            anchors.fill: parent
            objectName: "changePasswordScreen"
            PasswordForm { id: wideForm; objectName: "changePasswordForm" }
            EffectToasts { target: wideForm }
            Connections {
                target: holder
                enabled: wideLayout.visible
                function onStateChanged() { page.react() }
            }
            FormButtons {
                id: actions
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Scaled.r(24)
                cancelName: "changePasswordReturn"
                saveName: "changePasswordSave"
                cancelTitle: qsTrId("account_return")
                saveTitle: qsTrId("account_save")
                onCancel: page.back()
                onSave: wideForm.changePassword(holder)
            }
            Flickable {
                anchors.top: actions.bottom
                anchors.topMargin: Scaled.h(24)
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                contentHeight: wideFields.implicitHeight + Scaled.h(24)
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                PasswordFields {
                    id: wideFields
                    x: Scaled.w(24)
                    width: Math.min(parent.width - 2 * Scaled.w(24), Scaled.w(760))
                    form: wideForm
                    withOldPassword: true
                }
            }
            ProgressRing {
                objectName: "changePasswordBusy"
                anchors.centerIn: parent
                width: Scaled.r(28)
                height: width
                visible: holder.state.loading
            }
        }
    }

    Item {
        id: phoneLayout
        anchors.fill: parent
        visible: page.mobile
        Item {
            anchors.fill: parent
            objectName: "changePasswordMobileScreen"
            PasswordForm { id: phoneForm; objectName: "changePasswordForm" }
            EffectToasts { target: phoneForm }
            Connections {
                target: holder
                enabled: phoneLayout.visible
                function onStateChanged() { page.react() }
            }
            AccountPhoneLayout {
                anchors.fill: parent
                title: qsTrId("account_change_password")
                saveName: "changePasswordSave"
                busy: holder.state.loading
                onBack: page.close()
                onSave: phoneForm.changePassword(holder)
                PasswordFields {
                    width: parent.width
                    form: phoneForm
                    withOldPassword: true
                    wide: false
                }
            }
        }
    }
}
