import QtQuick
import Pelnari.AgentGroup

// The phone agent form: a full page with a back arrow (closes without saving), the fields one
// under another and "Save" across the bottom.
AddAgentDialog {
    objectName: "addAgentMobilePage"
    mobile: true
}
