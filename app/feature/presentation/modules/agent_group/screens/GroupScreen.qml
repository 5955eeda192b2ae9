pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.AgentGroup

// The desktop group list on the page's GroupCubit: the group table with selection, edit and
// delete, and in its place the agents of the group opened from a row.
Item {
    id: screen
    objectName: "groupScreen"

    readonly property groupState groups: GroupCubit.state

    Component.onCompleted: GroupCubit.load()

    GroupListTable {
        anchors.fill: parent
        anchors.margins: Scaled.w(16)
        visible: !screen.groups.detailView
        rows: GroupCubit.rows
        loading: screen.groups.loading
        loadingMore: screen.groups.loadingMore
        canManage: screen.groups.canManage
        selectedCount: screen.groups.selectedCount
        allSelected: screen.groups.allSelected
        deleting: screen.groups.deleting
        onToggleAll: GroupCubit.toggleAllSelected()
        onToggle: (group) => GroupCubit.toggleSelected(group.groupId)
        onRefreshRequested: GroupCubit.load()
        onOpenRequested: (group) => GroupCubit.openDetail(group.groupId)
        onEditRequested: (group) => form.show({ group: group.toVariantMap() })
        onDeleteRequested: (group) => Confirmation.showDelete(
                               qsTrId("groups_confirm_delete").arg(group.groupName),
                               () => GroupCubit.deleteGroup(group.groupId))
        onDeleteSelectedRequested: Confirmation.showDelete(
                                       qsTrId("groups_confirm_delete_selected"),
                                       () => GroupCubit.deleteSelected())
    }
    AppLoading {
        objectName: "groupsDeleting"
        anchors.centerIn: parent
        width: Scaled.r(50); height: width
        visible: screen.groups.deleting
    }

    Repeater {
        model: screen.groups.detailView ? 1 : 0
        GroupDetailScreen {
            width: screen.width
            height: screen.height
            group: screen.groups.detailGroup
            onBack: GroupCubit.showList()
        }
    }

    FormLoader {
        id: form
        desktopForm: "AddGroupDialog.qml"
        phoneForm: "AddGroupMobilePage.qml"
        onSaved: GroupCubit.refreshGroupList()
    }
}
