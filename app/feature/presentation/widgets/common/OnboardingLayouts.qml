import QtQuick
import Pelnari.Core

// A module page's phone or wide screen, which is handed the page's onboarding flag.
Responsive {
    id: layouts

    property bool isOnboarding: false

    Binding {
        target: layouts.item
        when: layouts.item !== null
        property: "isOnboarding"
        value: layouts.isOnboarding
    }
}
