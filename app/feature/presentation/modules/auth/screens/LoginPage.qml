import QtQuick
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Auth

// The sign-in route: its holder, the layout switch at 600 px, the pages it opens on top of
// itself (password reset request, set-password from a link).
Item {
    id: page
    objectName: "loginPage"

    // The pages this one opened on top of itself, while they are open.
    property Item forgotPage: null
    property Item setPasswordPage: null

    LoginCubit {
        id: login
        objectName: "loginHolder"
    }

    EffectToasts {
        target: login
        onOtherEffect: (effect) => Pages.follow(effect)
    }
    Connections {
        target: LinkSource
        function onLinkReceived(link) { AuthNavigation.openAppLink(link) }
    }
    Connections {
        target: AuthNavigation
        function onSetPasswordRequested(key, isNew) { page.openSetPassword(key, isNew) }
    }

    // Once the page is in the navigator: the link the program was started with, once.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            AuthNavigation.openLaunchLink()
            AuthNavigation.logFirstFrame(page)
        }
    }

    function openForgotPassword(email: string) {
        page.forgotPage = Pages.open(AuthNavigation.forgotPasswordRoute(), { email: email },
                                     T.StackView.Immediate)
    }

    function openSetPassword(key: string, isNew: bool) {
        page.setPasswordPage = Pages.open(AuthNavigation.setPasswordRoute(),
                                          { token: key, isNew: isNew })
    }

    LayoutLoader {
        id: layout
        objectName: "loginLayout"
        anchors.fill: parent
        mobileSource: Qt.resolvedUrl("LoginMobileScreen.qml")
        wideSource: Qt.resolvedUrl("LoginScreen.qml")
        properties: ({ holder: login })
    }
    Connections {
        target: layout.item
        ignoreUnknownSignals: true
        function onForgotPasswordRequested(email) { page.openForgotPassword(email) }
    }
}
