import QtQuick
import Pelnari.Core
import Pelnari.Auth

// The app root's first page: the product logo while the start checks decide where the user
// goes. It has no controls and is never returned to.
Item {
    id: page
    objectName: "splashScreenPage"

    SplashStartChecks {
        id: checks
        objectName: "splashStartChecks"
    }
    // Once the page is in the navigator, where the application's version holder is found.
    Timer {
        interval: 0
        running: true
        onTriggered: checks.start()
    }

    // The sign-in page, where most starts go next, and its layout for this window, loaded in
    // the background from the start of this page: the navigator then makes the page without
    // loading it first. Kept until this page goes.
    readonly property list<Component> nextPages: [
        Qt.createComponent(Qt.resolvedUrl("LoginPage.qml"), Component.Asynchronous, page),
        Qt.createComponent(Qt.resolvedUrl(LayoutScale.isMobile ? "LoginMobileScreen.qml"
                                                               : "LoginScreen.qml"),
                           Component.Asynchronous, page)
    ]

    ProductLogo {
        objectName: "productLogo"
        anchors.centerIn: parent
    }
}
