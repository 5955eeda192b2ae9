import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The agent table over a holder's agent rows, one AgentTableRow per agent. With `guarded`,
// the own account and Super Admins are locked.
SelectableTable {
    id: table
    objectName: "agentTable"

    property bool guarded: true
    property bool editable: true
    property bool resendable: true
    property bool deletable: true
    property bool bulkDeleting: false

    signal toggle(var agent)
    signal editRequested(var agent)
    signal deleteRequested(var agent)
    signal resendRequested(var agent)

    name: "agentTable"
    columns: [0.05, 0.41, 0.17, 0.17, 0.2]
    titles: [qsTrId("agents_column_agent"), qsTrId("agents_column_role"), qsTrId("agents_column_group")]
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
