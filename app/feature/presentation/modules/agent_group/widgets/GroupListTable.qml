import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The group table over the group list's rows, one GroupTableRow per group.
SelectableTable {
    id: table
    objectName: "groupTable"

    property bool canManage: true

    signal toggle(var group)
    signal openRequested(var group)
    signal editRequested(var group)
    signal deleteRequested(var group)

    name: "groupTable"
    columns: [0.05, 0.18, 0.27, 0.12, 0.2, 0.18]
    titles: [qsTrId("groups_column_name"), qsTrId("groups_column_information"),
             qsTrId("groups_column_agent"), qsTrId("groups_column_store")]
    canDelete: canManage
    headerHeight: Scaled.h(56)
    emptyView: AgentsEmpty {
        picture: "assets/svg/empty_group.svg"
        textName: "groupsEmptyText"
    }
    shimmerHeight: Scaled.h(52)
    shimmer: Row {
        anchors.fill: parent
        anchors.margins: Scaled.w(12)
        spacing: Scaled.w(16)
        Repeater {
            model: [0.03, 0.15, 0.24, 0.1, 0.17]
            CustomShimmer {
                required property real modelData
                y: Scaled.h(7)
                width: table.width * modelData
                height: Scaled.h(14)
            }
        }
    }
    delegate: GroupTableRow {
        id: groupRow
        width: table.list.width
        columns: table.columns
        canManage: table.canManage
        onToggle: table.toggle(groupRow.group)
        onOpenRequested: table.openRequested(groupRow.group)
        onEditRequested: table.editRequested(groupRow.group)
        onDeleteRequested: table.deleteRequested(groupRow.group)
    }
}
