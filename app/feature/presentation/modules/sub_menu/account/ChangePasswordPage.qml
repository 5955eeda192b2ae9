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
        id: passwordHolder
        objectName: "changePasswordHolder"
    }
    EffectToasts { target: passwordHolder }

    Rectangle {
        anchors.fill: parent
        color: page.mobile ? AppTheme.colors.scaffoldBackgroundColor : "transparent"
    }

    PasswordLayouts {
        anchors.fill: parent
        holder: passwordHolder
        name: "changePassword"
        title: qsTrId("account_change_password")
        cancelName: "changePasswordReturn"
        cancelTitle: qsTrId("account_return")
        withOldPassword: true
        fieldsMaxWidth: Scaled.w(760)
        onCancel: page.back()
        onBack: page.close()
        onSave: (form) => form.changePassword(passwordHolder)
        onSucceeded: Confirmation.show(qsTrId("account_password_changed"), () => Pages.replaceAll(HomeNavigation.signInRoute()),
                                       { titleSubmit: qsTrId("account_ok"), disableCancelButton: true })
    }
}
