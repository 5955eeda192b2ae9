import QtQuick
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

    ProductLogo {
        objectName: "productLogo"
        anchors.centerIn: parent
    }
}
