import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.AgentGroup

// The group list as a page of its own: it owns its GroupCubit and shows the phone list
// below 600 pixels, the desktop table above.
Item {
    id: page
    objectName: "groupPage"

    GroupCubit { id: groups; objectName: "groupHolder" }

    EffectToasts { target: groups }

    Responsive {
        anchors.fill: parent
        mobile: Component { GroupMobileScreen {} }
        tablet: Component { GroupScreen {} }
    }
}
