import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.AgentGroup

// The phone agent filter: the search text, the role and the group. It opens on the filters in
// force; Apply loads page 1 under the edited ones, Reset clears them.
FilterSheet {
    id: sheet
    objectName: "agentFilterSheet"

    required property AgentListCubit holder
    property string role: ""
    property string group: ""

    title: qsTrId("agents_filter")
    searchName: "agentSheetSearch"
    searchHint: qsTrId("agents_search_hint")
    applyName: "agentSheetApply"
    applyTitle: qsTrId("agents_apply")
    resetName: "agentSheetReset"
    resetTitle: qsTrId("agents_reset")
    onApplyTapped: sheet.holder.applyFilter(sheet.searchText, sheet.role, sheet.group)
    onResetTapped: sheet.holder.refreshAgentList()

    onAboutToShow: {
        searchText = holder.state.appliedSearch
        role = holder.state.appliedRoleId
        group = holder.state.appliedGroupId
    }

    CustomDropdownWidget {
        objectName: "agentSheetRole"
        width: parent.width
        hint: qsTrId("agent_form_role")
        items: sheet.holder.roleOptions()
        value: sheet.role
        onPicked: (key) => sheet.role = key
    }
    CustomDropdownWidget {
        objectName: "agentSheetGroup"
        width: parent.width
        hint: qsTrId("agent_form_group")
        menuMaxHeight: Scaled.h(100)
        items: sheet.holder.state.groupsLoaded ? sheet.holder.groupOptions() : []
        value: sheet.group
        onPicked: (key) => sheet.group = key
    }
}
