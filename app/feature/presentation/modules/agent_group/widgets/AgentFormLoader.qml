import QtQuick
import Pelnari.Auth

// The agent form's opener: after a save of the signed-in user's own account the user is
// checked again, then `agentSaved` reports the groups the form sent. `agent` is the agent
// being edited, null for a new one.
FormLoader {
    id: opener

    property var agent: null
    signal agentSaved(var groupIds)

    desktopForm: "AddAgentDialog.qml"
    phoneForm: "AddAgentMobilePage.qml"
    onSaved: (ownAccount, groupIds) => {
        if (ownAccount)
            VerifyUserCubit.verifyUser()
        opener.agentSaved(groupIds)
    }
}
