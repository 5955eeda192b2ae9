import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The agent picker over the nearest AgentsBuyerCubit, which its user provides and loads. The
// pick shows only when that agent is in the list; until the list is in, a shimmering bar.
Item {
    id: picker

    property var selectedAgentId: null
    property real margin: 0
    property bool required: false
    readonly property bool loaded: AgentsBuyerCubit.state.hasData
    readonly property var items: loaded ? AssignChoice.agentItems(AgentsBuyerCubit.state) : []

    signal picked(string key)

    implicitHeight: (loaded ? dropdown.implicitHeight : Scaled.h(36)) + 2 * margin

    CustomDropdownWidget {
        id: dropdown
        objectName: "agentBuyerDropdown"
        y: picker.margin
        width: parent.width
        visible: picker.loaded
        items: picker.items
        value: picker.items.some(item => item.key === picker.selectedAgentId)
               ? picker.selectedAgentId : ""
        label: qsTrId("assign_dialog_agent")
        hint: qsTrId("assign_dialog_agent_hint")
        validationMessage: qsTrId("assign_dialog_pick_item")
        isRequired: picker.required
        fieldHeight: Scaled.h(40)
        onPicked: key => picker.picked(key)
    }
    CustomShimmer {
        objectName: "agentBuyerShimmer"
        y: picker.margin
        width: parent.width
        height: Scaled.h(36)
        radius: Scaled.r(10)
        visible: !picker.loaded
    }
}
