import QtQuick
import Pelnari.AgentGroup

// The agent list as a page of its own, on its own AgentListCubit.
OwnedListPage {
    objectName: "agentListPage"
    holder: AgentListCubit { objectName: "agentListHolder" }
    phone: Component { AgentListMobileScreen {} }
    wide: Component { AgentListScreen {} }
}
