import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.AgentGroup

// The agent list as a page of its own: it owns its AgentListCubit and shows the phone list
// below 600 pixels, the desktop list above.
Item {
    id: page
    objectName: "agentListPage"

    AgentListCubit { id: agents; objectName: "agentListHolder" }

    EffectToasts { target: agents }

    Responsive {
        anchors.fill: parent
        mobile: Component { AgentListMobileScreen {} }
        tablet: Component { AgentListScreen {} }
    }
}
