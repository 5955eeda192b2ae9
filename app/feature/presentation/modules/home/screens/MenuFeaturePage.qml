import QtQuick
import Pelnari.Core
import Pelnari.Home

// The management modules on the desktop: the page owns its choice holder and shows the menu
// screen; on phones it is an empty box.
Item {
    objectName: "menuFeaturePage"

    MenuFeatureCubit { objectName: "menuFeatureHolder" }

    Responsive {
        anchors.fill: parent
        tablet: Component { MenuFeatureScreen {} }
    }
}
