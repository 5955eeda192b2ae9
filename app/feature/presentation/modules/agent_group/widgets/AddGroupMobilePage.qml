import QtQuick
import Pelnari.AgentGroup

// The phone group form: a full page with a back arrow (closes without saving), the fields one
// under another and "Save" across the bottom; a save under way covers the page.
AddGroupDialog {
    objectName: "addGroupMobilePage"
    mobile: true
}
