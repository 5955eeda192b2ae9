import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The agent or group picker of the assign choice, over the nearest AgentsBuyerCubit or
// GroupsBuyerCubit, which its user provides and loads. A picked agent shows only while that
// agent is in the list, a group as it is; until the list is in, a shimmering bar.
Item {
    id: picker

    // AssignChoice.Agent or AssignChoice.Group.
    required property int target
    property var selectedId: null
    property bool required: false
    readonly property bool agents: target === AssignChoice.Agent
    readonly property bool loaded: agents ? AgentsBuyerCubit.state.hasData
                                          : GroupsBuyerCubit.state.hasData
    readonly property var items: !loaded ? []
                                 : agents ? AssignChoice.agentItems(AgentsBuyerCubit.state)
                                          : AssignChoice.groupItems(GroupsBuyerCubit.state)

    signal picked(string key)

    implicitHeight: picker.loaded ? dropdown.implicitHeight : Scaled.h(36)

    CustomDropdownWidget {
        id: dropdown
        objectName: picker.agents ? "agentBuyerDropdown" : "groupBuyerDropdown"
        width: parent.width
        visible: picker.loaded
        items: picker.items
        value: !picker.agents ? picker.selectedId ?? ""
               : picker.items.some(item => item.key === picker.selectedId) ? picker.selectedId : ""
        label: picker.agents ? qsTrId("assign_dialog_agent") : qsTrId("assign_dialog_group")
        hint: picker.agents ? qsTrId("assign_dialog_agent_hint") : qsTrId("assign_dialog_group_hint")
        validationMessage: qsTrId("assign_dialog_pick_item")
        isRequired: picker.required
        fieldHeight: Scaled.h(40)
        onPicked: key => picker.picked(key)
    }
    CustomShimmer {
        objectName: picker.agents ? "agentBuyerShimmer" : "groupBuyerShimmer"
        width: parent.width
        height: Scaled.h(36)
        radius: Scaled.r(10)
        visible: !picker.loaded
    }
}
