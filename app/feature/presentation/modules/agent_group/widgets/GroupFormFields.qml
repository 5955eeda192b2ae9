import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.AgentGroup

// The fields of the group form on its holder: name (at most 15), information, agents and
// stores. The agent picker waits for the agents (and an edited group's own agents) with a
// placeholder, or offers to load them again; the store picker waits for the stores. At most
// one picker's list is open. `submit` checks the fields and sends the form.
Column {
    id: fields

    required property AddGroupCubit holder
    property bool mobile: false
    property string openList: ""
    readonly property addGroupState form: holder.state
    // Typed flags notify only when they change: a picker is made once, whatever else the
    // holder's state does meanwhile, and keeps its choice.
    readonly property bool agentsReady: form.agentsReady
    readonly property bool storesReady: !form.storesLoading

    function submit(): bool {
        const nameOk = name.validateField()
        const informationOk = information.validateField()
        return nameOk && informationOk
                && holder.submit(name.text, information.text,
                                 agents.pickerItem ? (agents.pickerItem as CustomMultiSelectDropdown).chosenKeys : [],
                                 stores.pickerItem ? (stores.pickerItem as CustomMultiDropdownIcon).chosenKeys
                                                   : fields.form.selectedStoreKeys)
    }

    spacing: Scaled.h(16)

    AgentFormTextRow {
        id: name
        mobile: fields.mobile
        label: qsTrId("groups_form_name")
        startText: fields.form.name
        fieldName: "groupNameField"
        maximumLength: 15
        onValidating: (text) => name.message = fields.holder.nameMessage(text)
    }
    AgentFormTextRow {
        id: information
        mobile: fields.mobile
        label: qsTrId("groups_form_information")
        startText: fields.form.description
        fieldName: "groupInformationField"
        maximumLines: 5
        onValidating: (text) => information.message = fields.holder.informationMessage(text)
    }
    GroupPickerRow {
        id: agents
        mobile: fields.mobile
        label: qsTrId("groups_form_agent")
        ready: fields.agentsReady
        waiting: !fields.form.agentsReady && !fields.form.agentsFailed
        failed: fields.form.agentsFailed
        waitingName: "groupAgentsLoading"
        retryName: "groupAgentsRetry"
        onRetryTapped: fields.holder.retry()
        picker: CustomMultiSelectDropdown {
            objectName: "groupAgentPicker"
            width: fields.width * (fields.mobile ? 1 : 0.75)
            fieldHeight: Scaled.h(40)
            hint: qsTrId("groups_form_agent_hint")
            items: fields.holder.agentItems
            selectedItems: fields.form.selectedAgentItems
            isOpen: fields.openList === "agents"
            onOpenRequested: (open) => fields.openList = open ? "agents" : ""
        }
    }
    GroupPickerRow {
        id: stores
        mobile: fields.mobile
        label: qsTrId("groups_form_store")
        ready: fields.storesReady
        waiting: fields.form.storesLoading
        waitingName: "groupStoresLoading"
        picker: CustomMultiDropdownIcon {
            objectName: "groupStorePicker"
            width: fields.width * (fields.mobile ? 1 : 0.75)
            fieldHeight: Scaled.h(40)
            hint: qsTrId("groups_form_store_hint")
            items: fields.holder.storeItems
            selectedItems: fields.form.selectedStoreItems
            isOpen: fields.openList === "stores"
            onOpenRequested: (open) => fields.openList = open ? "stores" : ""
        }
    }
}
