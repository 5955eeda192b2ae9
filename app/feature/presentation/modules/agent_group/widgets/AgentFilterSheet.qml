import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.AgentGroup

// The phone agent filter: a bottom sheet with the search text, the role and the group. It
// opens on the filters in force; Apply loads page 1 under the edited ones, Reset clears them.
Popup {
    id: sheet
    objectName: "agentFilterSheet"

    required property AgentListCubit holder
    property string role: ""
    property string group: ""

    parent: T.Overlay.overlay
    modal: true
    padding: 0
    width: LayoutScale.windowWidth
    height: Math.min(column.implicitHeight, LayoutScale.windowHeight - Scaled.h(40))
    y: LayoutScale.windowHeight - height
    background: Rectangle {
        radius: Scaled.r(16)
        color: AppTheme.components.bottomSheetBackground
    }
    T.Overlay.modal: ModalSurround {}

    onAboutToShow: {
        search.text = holder.state.appliedSearch
        role = holder.state.appliedRoleId
        group = holder.state.appliedGroupId
    }

    Column {
        id: column
        width: parent.width
        padding: Scaled.w(16)
        spacing: Scaled.h(14)

        DialogHeader {
            width: parent.width - 2 * Scaled.w(16)
            title: qsTrId("agents_filter")
            onCloseClicked: sheet.close()
        }
        CustomInputTextFieldWidget {
            id: search
            objectName: "agentSheetSearch"
            width: parent.width - 2 * Scaled.w(16)
            validate: false
            hintText: qsTrId("agents_search_hint")
        }
        CustomDropdownWidget {
            objectName: "agentSheetRole"
            width: parent.width - 2 * Scaled.w(16)
            hint: qsTrId("agent_form_role")
            items: sheet.holder.roleOptions()
            value: sheet.role
            onPicked: (key) => sheet.role = key
        }
        CustomDropdownWidget {
            objectName: "agentSheetGroup"
            width: parent.width - 2 * Scaled.w(16)
            hint: qsTrId("agent_form_group")
            menuMaxHeight: Scaled.h(100)
            items: sheet.holder.state.groupsLoaded ? sheet.holder.groupOptions() : []
            value: sheet.group
            onPicked: (key) => sheet.group = key
        }
        CustomButton {
            objectName: "agentSheetApply"
            width: parent.width - 2 * Scaled.w(16)
            title: qsTrId("agents_apply")
            onTap: { sheet.holder.applyFilter(search.text, sheet.role, sheet.group); sheet.close() }
        }
        CustomButton {
            objectName: "agentSheetReset"
            width: parent.width - 2 * Scaled.w(16)
            buttonType: CustomButton.Outline
            title: qsTrId("agents_reset")
            onTap: { sheet.holder.refreshAgentList(); sheet.close() }
        }
    }
}
