import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A list as a page of its own: it owns `holder` and shows its toasts, with the `phone` screen
// below 600 pixels and the `wide` one above.
Item {
    id: page

    required property QtObject holder
    property Component phone: null
    property Component wide: null

    EffectToasts { target: page.holder }

    Responsive {
        anchors.fill: parent
        mobile: page.phone
        tablet: page.wide
    }
}
