import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.AgentGroup

// The four fields of the agent form on its holder: e-mail (fixed when editing), name
// (letters and blanks only), role and groups. The desktop writes each label at the left of
// its field; the phone puts it above. `submit` checks every field and sends the form.
Column {
    id: fields

    required property AddAgentCubit holder
    property var groups: []
    property bool mobile: false
    property bool groupsOpen: false
    readonly property addAgentState form: holder.state

    function submit(): bool {
        const emailOk = email.validateField()
        const nameOk = name.validateField()
        return emailOk && nameOk
                && holder.submit(email.text, name.text, role.current, groupPicker.chosenKeys)
    }

    spacing: Scaled.h(16)

    AgentFormTextRow {
        id: email
        mobile: fields.mobile
        label: qsTrId("agent_form_email")
        startText: fields.form.email
        fieldName: "agentEmailField"
        readOnly: fields.form.editing
        onValidating: (text) => email.message = fields.form.editing
                                ? "" : fields.holder.emailMessage(text)
    }
    AgentFormTextRow {
        id: name
        mobile: fields.mobile
        label: qsTrId("agent_form_name")
        startText: fields.form.name
        fieldName: "agentNameField"
        hint: qsTrId("agent_form_name_hint")
        maximumLength: 30
        inputRule: TextFilter.Letters
        onValidating: (text) => name.message = fields.holder.nameMessage(text)
    }
    AgentFormRow {
        mobile: fields.mobile
        label: qsTrId("agent_form_role")
        required: true
        CustomDropdownWidget {
            id: role
            objectName: "agentRolePicker"
            width: parent.width
            fieldHeight: Scaled.h(40)
            label: fields.mobile ? qsTrId("agent_form_role") : ""
            isRequired: fields.mobile
            hint: qsTrId("agent_form_role_hint")
            items: fields.holder.roleOptions()
            value: fields.form.roleKey
            readOnly: fields.form.roleLocked
            isEnabled: !fields.form.roleLocked
        }
    }
    AgentFormRow {
        mobile: fields.mobile
        label: qsTrId("agent_form_group")
        KitFieldLabel {
            visible: fields.mobile
            text: qsTrId("agent_form_group")
        }
        CustomMultiSelectDropdown {
            id: groupPicker
            y: fields.mobile ? Scaled.h(20) : 0
            objectName: "agentGroupPicker"
            width: parent.width
            hint: qsTrId("agent_form_group_hint")
            items: fields.groups
            selectedItems: fields.form.groupItems
            isOpen: fields.groupsOpen
            onOpenRequested: (open) => fields.groupsOpen = open
        }
    }
}
