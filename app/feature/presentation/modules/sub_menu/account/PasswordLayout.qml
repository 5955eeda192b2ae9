import QtQuick
import Pelnari.Widgets
import Pelnari.Auth

// One layout of a password page with a form of its own and its toasts: filling its parent, it
// reports the holder's success (`succeeded`) only while it is the one shown.
Item {
    id: layout

    required property ChangePasswordCubit holder
    required property string formName
    readonly property alias form: form

    signal succeeded()

    anchors.fill: parent

    PasswordForm { id: form; objectName: layout.formName }
    EffectToasts { target: form }
    Connections {
        target: layout.holder
        enabled: layout.visible
        function onStateChanged() {
            if (layout.holder.state.succeeded)
                layout.succeeded()
        }
    }
}
