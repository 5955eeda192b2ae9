pragma ComponentBehavior: Bound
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
                                 agents.count > 0 ? (agents.itemAt(0) as CustomMultiSelectDropdown).chosenKeys : [],
                                 stores.count > 0 ? (stores.itemAt(0) as CustomMultiDropdownIcon).chosenKeys
                                                  : fields.form.selectedStoreKeys)
    }

    spacing: Scaled.h(16)
    Component.onCompleted: {
        name.text = form.name
        information.text = form.description
    }

    AgentFormTextRow {
        id: name
        width: parent.width
        mobile: fields.mobile
        label: qsTrId("groups_form_name")
        fieldName: "groupNameField"
        maximumLength: 15
        onValidating: (text) => name.message = fields.holder.nameMessage(text)
    }
    AgentFormTextRow {
        id: information
        width: parent.width
        mobile: fields.mobile
        label: qsTrId("groups_form_information")
        fieldName: "groupInformationField"
        maximumLines: 5
        onValidating: (text) => information.message = fields.holder.informationMessage(text)
    }
    AgentFormRow {
        width: parent.width
        mobile: fields.mobile
        label: qsTrId("groups_form_agent")
        Column {
            width: parent.width
            spacing: Scaled.h(4)
            KitFieldLabel { text: fields.mobile ? qsTrId("groups_form_agent") : "" }
            CustomShimmer {
                objectName: "groupAgentsLoading"
                width: parent.width
                height: Scaled.h(40)
                radius: Scaled.r(8)
                visible: !fields.form.agentsReady && !fields.form.agentsFailed
            }
            CustomButton {
                objectName: "groupAgentsRetry"
                width: parent.width
                height: Scaled.h(40)
                visible: fields.form.agentsFailed
                buttonType: CustomButton.Outline
                title: qsTrId("kit_reload")
                onTap: fields.holder.retry()
            }
            Repeater {
                id: agents
                model: fields.agentsReady ? 1 : 0
                CustomMultiSelectDropdown {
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
        }
    }
    AgentFormRow {
        width: parent.width
        mobile: fields.mobile
        label: qsTrId("groups_form_store")
        Column {
            width: parent.width
            spacing: Scaled.h(4)
            KitFieldLabel { text: fields.mobile ? qsTrId("groups_form_store") : "" }
            CustomShimmer {
                objectName: "groupStoresLoading"
                width: parent.width
                height: Scaled.h(40)
                radius: Scaled.r(8)
                visible: fields.form.storesLoading
            }
            Repeater {
                id: stores
                model: fields.storesReady ? 1 : 0
                CustomMultiDropdownIcon {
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
    }
}
