import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Auth

// Sets a password from an activation (`isNew`) or reset link's key, opened over the sign-in
// page. It closes with true once the backend took the password, and without a result on Back.
Item {
    id: page
    objectName: "setPasswordPage"

    property string token: ""
    property bool isNew: false

    // Emitted as the page closes: true after the password was set.
    signal closed(bool result)

    function finish(result: bool) {
        page.closed(result)
        Pages.close(page)
    }

    ChangePasswordCubit {
        id: passwordHolder
        objectName: "setPasswordHolder"
    }
    EffectToasts { target: passwordHolder }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.colors.scaffoldBackgroundColor
    }

    PasswordLayouts {
        anchors.fill: parent
        holder: passwordHolder
        name: "setPassword"
        title: qsTrId("account_set_password")
        cancelName: "setPasswordBack"
        cancelTitle: qsTrId("account_back")
        standalone: true
        onCancel: page.finish(false)
        onBack: page.finish(false)
        onSave: (form) => form.setPassword(passwordHolder, page.token, page.isNew)
        onSucceeded: page.finish(true)
    }
}
