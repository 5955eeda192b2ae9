import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.AgentGroup

// The group form, as a dialog (AddGroupMobilePage: as a phone page). It adds a group (`group`
// null) or edits one (`group`: the group's row); an edited group's "Save" waits for its agents.
FormShell {
    id: groupForm
    objectName: "addGroupDialog"

    property var group: null

    mobile: false
    holder: AddGroupCubit { objectName: "addGroupHolder" }
    record: groupForm.group
    name: "addGroup"
    addTitle: qsTrId("groups_form_add_title")
    editTitle: qsTrId("groups_form_edit_title")
    canSave: (groupForm.holder as AddGroupCubit).state.canSave
    phoneSaveHeight: Scaled.h(36)
    coverWhileSaving: true
    fieldsSource: Qt.resolvedUrl("GroupFormFields.qml")
    fieldsProperties: ({ holder: groupForm.holder, mobile: groupForm.mobile })
    onSaveClicked: (groupForm.fieldsItem as GroupFormFields).submit()
}
