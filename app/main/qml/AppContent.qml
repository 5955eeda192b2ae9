import QtQuick
import QtQuick.Templates as T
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

    // The Basic style's navigator and its slides, on the templates alone: importing the style
    // at start would load its plugins and singletons before the sign-in page needs any.
    T.StackView {
        id: navigator
        objectName: "rootNavigator"
        anchors.fill: parent
        popEnter: Transition {
            XAnimator { from: (navigator.mirrored ? -1 : 1) * -navigator.width; to: 0; duration: 400; easing.type: Easing.OutCubic }
        }
        popExit: Transition {
            XAnimator { from: 0; to: (navigator.mirrored ? -1 : 1) * navigator.width; duration: 400; easing.type: Easing.OutCubic }
        }
        pushEnter: Transition {
            XAnimator { from: (navigator.mirrored ? -1 : 1) * navigator.width; to: 0; duration: 400; easing.type: Easing.OutCubic }
        }
        pushExit: Transition {
            XAnimator { from: 0; to: (navigator.mirrored ? -1 : 1) * -navigator.width; duration: 400; easing.type: Easing.OutCubic }
        }
        replaceEnter: Transition {
            XAnimator { from: (navigator.mirrored ? -1 : 1) * navigator.width; to: 0; duration: 400; easing.type: Easing.OutCubic }
        }
        replaceExit: Transition {
            XAnimator { from: 0; to: (navigator.mirrored ? -1 : 1) * -navigator.width; duration: 400; easing.type: Easing.OutCubic }
        }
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
        // The sign-in page replaces the pages at once: nothing of a session that ended (a
        // selection pause, a load) may run on beneath it while they slide out.
        function onReplaceStackRequested(route) {
            navigator.replace(null, route, route === content.appRoot.signInRoute
                              ? T.StackView.Immediate : T.StackView.ReplaceTransition)
        }
        function onPopToFirstPageRequested() {
            if (navigator.depth > 1)
                navigator.pop(null, T.StackView.Immediate)
        }
    }
}
