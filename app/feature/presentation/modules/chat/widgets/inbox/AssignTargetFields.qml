import QtQuick
import Pelnari.Core
import Pelnari.Chat

// The assign choice's fields: to the signed-in user, to a group or to one agent, each picker
// under its radio while that radio is chosen. Its parts are named after `namePrefix`
// (`<prefix>OnlyMe`, `<prefix>GroupPicker`, ...).
Column {
    id: fields

    required property string namePrefix
    required property int choice
    required property var groupId
    required property var agentId
    property bool pickersRequired: false

    signal chosen(int value)
    signal groupPicked(string key)
    signal agentPicked(string key)

    spacing: Scaled.h(8)

    AssignBuyerRadio {
        objectName: fields.namePrefix + "OnlyMe"
        width: parent.width
        label: qsTrId("assign_dialog_only_me")
        value: AssignChoice.Me
        chosen: fields.choice
        onPicked: value => fields.chosen(value)
    }
    AssignBuyerRadio {
        objectName: fields.namePrefix + "SpecificGroup"
        width: parent.width
        label: qsTrId("assign_dialog_specific_group")
        value: AssignChoice.Group
        chosen: fields.choice
        onPicked: value => fields.chosen(value)
    }
    AssignTargetDropdown {
        objectName: fields.namePrefix + "GroupPicker"
        width: parent.width
        visible: fields.choice === AssignChoice.Group
        target: AssignChoice.Group
        required: fields.pickersRequired
        selectedId: fields.groupId
        onPicked: key => fields.groupPicked(key)
    }
    AssignBuyerRadio {
        objectName: fields.namePrefix + "SpecificAgent"
        width: parent.width
        label: qsTrId("assign_dialog_specific_agent")
        value: AssignChoice.Agent
        chosen: fields.choice
        onPicked: value => fields.chosen(value)
    }
    AssignTargetDropdown {
        objectName: fields.namePrefix + "AgentPicker"
        width: parent.width
        visible: fields.choice === AssignChoice.Agent
        target: AssignChoice.Agent
        required: fields.pickersRequired
        selectedId: fields.agentId
        onPicked: key => fields.agentPicked(key)
    }
}
