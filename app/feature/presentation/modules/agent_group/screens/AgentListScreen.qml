import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.AgentGroup

// The desktop agent list on the page's AgentListCubit: a filter row (search, role, group,
// Apply, Reset) over the agent table, 25 agents a page. The table edits an agent in the form
// dialog, deletes one or the selection after a question, and sends verification e-mails
// again. Typing and picking filter nothing until Apply.
Item {
    id: screen
    objectName: "agentListScreen"

    readonly property agentListState list: AgentListCubit.state
    property string chosenRole: ""
    property string chosenGroup: ""

    Component.onCompleted: {
        AgentListCubit.pageSize = 25
        AgentListCubit.load()
        AgentListCubit.getAllGroup()
    }

    Connections {
        target: AgentListCubit
        function onEffect(effect) {
            if (effect.kind === Effect.Other && effect.target === "filtersCleared") {
                filters.searchText = ""
                screen.chosenRole = ""
                screen.chosenGroup = ""
            }
        }
    }

    TapHandler { onTapped: screen.forceActiveFocus() }

    FilterBar {
        id: filters
        objectName: "agentFilterRow"
        x: Scaled.w(16)
        y: Scaled.h(12)
        width: parent.width - 2 * Scaled.w(16)
        height: Scaled.h(40)
        title: qsTrId("agents_filter")
        titleWeight: Font.DemiBold
        searchName: "agentSearchField"
        searchWidth: filters.width * 0.24
        searchField.fieldHeight: Scaled.h(36)
        searchHint: qsTrId("agents_search_hint")
        applyName: "agentApply"
        applyTitle: qsTrId("agents_apply")
        applyWidth: Scaled.w(100)
        resetName: "agentReset"
        resetTitle: qsTrId("agents_reset")
        buttonHeight: Scaled.h(34)
        filtered: screen.list.filterActive
        tickFirst: true
        keepFocus: true
        onApplyTapped: AgentListCubit.applyFilter(filters.searchText, screen.chosenRole, screen.chosenGroup)
        onResetTapped: AgentListCubit.refreshAgentList()

        CustomDropdownWidget {
            objectName: "agentRoleFilter"
            anchors.verticalCenter: parent.verticalCenter
            width: filters.width * 0.16
            fieldHeight: Scaled.h(36)
            hint: qsTrId("agents_pick_hint")
            items: AgentListCubit.roleOptions()
            value: screen.chosenRole
            onPicked: (key) => screen.chosenRole = key
        }
        CustomDropdownWidget {
            objectName: "agentGroupFilter"
            anchors.verticalCenter: parent.verticalCenter
            width: filters.width * 0.16
            fieldHeight: Scaled.h(36)
            hint: qsTrId("agents_pick_hint")
            items: screen.list.groupsLoaded ? AgentListCubit.groupOptions() : []
            value: screen.chosenGroup
            onPicked: (key) => screen.chosenGroup = key
        }
    }

    AgentListTable {
        id: table
        // Below the filters.
        anchors.fill: parent
        anchors.margins: Scaled.w(16)
        anchors.topMargin: filters.y + filters.height + Scaled.h(10)
        rows: AgentListCubit.rows
        listState: screen.list
        bulkDeleting: screen.list.bulkDeleting
        onToggleAll: AgentListCubit.toggleAllSelected()
        onToggle: (agent) => AgentListCubit.toggleSelected(agent.userId)
        onRefreshRequested: AgentListCubit.load()
        onEditRequested: (agent) => { form.agent = agent; form.show({ agent: agent.toVariantMap(), groups: screen.list.groupItems }) }
        onResendRequested: (agent) => AgentListCubit.resendEmailVerification(agent.email)
        onDeleteRequested: (agent) => Confirmation.showDelete(
                               qsTrId("agents_confirm_delete_one").arg(agent.name),
                               () => AgentListCubit.deleteAgent(agent.userId))
        onDeleteSelectedRequested: Confirmation.showDelete(
                                       qsTrId("agents_confirm_delete_selected"),
                                       () => AgentListCubit.deleteSelected())
    }

    AgentFormLoader {
        id: form
        onAgentSaved: AgentListCubit.load()
    }
}
