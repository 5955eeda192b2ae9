import QtQuick
import Pelnari.Widgets
import Pelnari.AgentGroup

// The agent form, as a dialog (AddAgentMobilePage: as a phone page). It adds an agent
// (`agent` null) or edits one (`agent`: the agent's row); a save reports the groups sent.
FormShell {
    id: agentForm
    objectName: "addAgentDialog"

    property var agent: null
    property var groups: []

    mobile: false
    holder: AddAgentCubit { objectName: "addAgentHolder" }
    record: agentForm.agent
    name: "addAgent"
    addTitle: qsTrId("agent_form_add_title")
    editTitle: qsTrId("agent_form_edit_title")
    fieldsSource: Qt.resolvedUrl("AgentFormFields.qml")
    fieldsProperties: ({ holder: agentForm.holder, groups: agentForm.groups,
                         mobile: agentForm.mobile })
    onSaveClicked: (agentForm.fieldsItem as AgentFormFields).submit()
}
