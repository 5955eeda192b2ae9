import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.AgentGroup

// The agent table over a holder's agent rows, one AgentTableRow per agent, as its list's
// state says: loading, the selection and whether the user may change agents. With `guarded`,
// the own account and Super Admins are locked.
SelectableTable {
    id: table
    objectName: "agentTable"

    property agentListState listState
    property bool guarded: true
    property bool editable: table.listState.canManage
    property bool resendable: table.listState.canManage
    property bool deletable: table.listState.canManage
    property bool bulkDeleting: false

    signal toggle(var agent)
    signal editRequested(var agent)
    signal deleteRequested(var agent)
    signal resendRequested(var agent)

    name: "agentTable"
    columns: [0.05, 0.41, 0.17, 0.17, 0.2]
    titles: [qsTrId("agents_column_agent"), qsTrId("agents_column_role"), qsTrId("agents_column_group")]
    loading: table.listState.loading
    loadingMore: table.listState.loadingMore
    selectedCount: table.listState.selectedCount
    allSelected: table.listState.allSelected
    deleting: bulkDeleting
    deleteIcon: ImagesPath.url("assets/images/delete1.png")
    emptyView: AgentsEmpty {}
    shimmerHeight: Scaled.h(56)
    shimmer: Row {
        anchors.fill: parent
        anchors.margins: Scaled.w(12)
        spacing: Scaled.w(16)
        CustomShimmer { width: Scaled.r(24); height: width; anchors.verticalCenter: parent.verticalCenter }
        CustomShimmer { width: Scaled.r(32); height: width; radius: width / 2; anchors.verticalCenter: parent.verticalCenter }
        CustomShimmer { width: table.width * 0.3; height: Scaled.h(14); anchors.verticalCenter: parent.verticalCenter }
        CustomShimmer { width: table.width * 0.12; height: Scaled.h(14); anchors.verticalCenter: parent.verticalCenter }
        CustomShimmer { width: table.width * 0.12; height: Scaled.h(14); anchors.verticalCenter: parent.verticalCenter }
        CustomShimmer { width: Scaled.r(18); height: width; anchors.verticalCenter: parent.verticalCenter }
        CustomShimmer { width: Scaled.r(18); height: width; anchors.verticalCenter: parent.verticalCenter }
    }
    delegate: AgentTableRow {
        id: agentRow
        width: table.list.width
        columns: table.columns
        guarded: table.guarded
        editable: table.editable
        resendable: table.resendable
        deletable: table.deletable
        onToggle: table.toggle(agentRow.agent)
        onEditRequested: table.editRequested(agentRow.agent)
        onDeleteRequested: table.deleteRequested(agentRow.agent)
        onResendRequested: table.resendRequested(agentRow.agent)
    }
}
