import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Main

// The application inside the root page: the background, the root navigator with the first
// page and, above every page, the toast layers.
Item {
    id: content

    required property AppRoot appRoot

    Rectangle {
        anchors.fill: parent
        color: AppTheme.colors.scaffoldBackgroundColor
        Behavior on color {
            ColorAnimation { duration: AppTheme.switchDuration }
        }
    }

    StackView {
        id: navigator
        objectName: "rootNavigator"
        anchors.fill: parent
        // By its route: the sign-in and later pages are loaded only when the splash opens them.
        initialItem: "qrc:/qt/qml/Pelnari/Auth/screens/SplashScreenPage.qml"
        Component.onCompleted: content.appRoot.navigator = navigator
    }

    ConfirmationHost {
        objectName: "confirmationHost"
        anchors.fill: parent
    }

    CustomToastHost {
        objectName: "toastHost"
        anchors.fill: parent
    }

    ToastHost {
        objectName: "plainToastHost"
        anchors.fill: parent
    }

    Connections {
        target: content.appRoot
        function onReplaceStackRequested(route) { navigator.replace(null, route) }
    }
}
