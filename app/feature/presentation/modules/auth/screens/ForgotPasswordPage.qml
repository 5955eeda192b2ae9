import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Auth

// The password-reset request, opened on top of the sign-in page with the e-mail typed there.
// It closes with true once the request succeeded, and without a result on return.
Item {
    id: page
    objectName: "forgotPasswordPage"

    property string email: ""

    // Emitted as the page closes: true after a successful request.
    signal closed(bool result)

    function finish(result: bool) {
        page.closed(result)
        Pages.close(page, StackView.Immediate)
    }

    ChangePasswordCubit {
        id: resetHolder
        objectName: "forgotPasswordHolder"
    }
    ForgotPasswordForm {
        id: resetForm
        objectName: "forgotPasswordForm"
    }
    EffectToasts { target: resetHolder }
    EffectToasts { target: resetForm }
    Connections {
        target: resetHolder
        function onStateChanged() {
            if (resetHolder.state.succeeded)
                page.finish(true)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.colors.surface
    }

    LayoutLoader {
        id: layout
        objectName: "forgotPasswordLayout"
        anchors.fill: parent
        mobileSource: Qt.resolvedUrl("ForgotPasswordMobileScreen.qml")
        wideSource: Qt.resolvedUrl("ForgotPasswordScreen.qml")
        properties: ({ holder: resetHolder, form: resetForm, startEmail: page.email })
    }
    Connections {
        target: layout.item
        ignoreUnknownSignals: true
        function onBack() { page.finish(false) }
    }
}
