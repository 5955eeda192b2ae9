pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.AgentGroup

// The phone group list on the page's GroupCubit: a card per group, 25 a page, "Add New",
// the group form and a group's agents on a page of their own.
Item {
    id: screen
    objectName: "groupMobileScreen"

    readonly property groupState groups: GroupCubit.state

    Component.onCompleted: GroupCubit.load()

    PhoneTitleBar {
        id: bar
        width: parent.width
        leading: 0
        title: qsTrId("groups_title")
    }
    PhoneRecordList {
        id: body
        name: "groupCardList"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        listVisible: !screen.groups.loading && !screen.groups.empty
        model: GroupCubit.rows
        busy: screen.groups.deleting
        holdTouches: false
        addName: "groupAddNew"
        addVisible: screen.groups.canManage
        addTitle: "+  " + qsTrId("agents_add_new")
        onRefreshRequested: GroupCubit.load()
        onAddTapped: form.show({ group: null })
        view.bottomMargin: Scaled.h(60)
        delegate: GroupItem {
            id: card
            width: body.view.width
            canManage: screen.groups.canManage
            onOpenRequested: detail.show({ group: card.group.toVariantMap(),
                                            groups: screen.groups.groupItems })
            onEditRequested: form.show({ group: card.group.toVariantMap() })
            onDeleteRequested: Confirmation.showDelete(
                                   qsTrId("groups_confirm_delete").arg(card.group.groupName),
                                   () => GroupCubit.deleteGroup(card.group.groupId))
        }

        AgentsLoading {
            anchors.top: parent.top
            anchors.topMargin: Scaled.h(12)
            x: body.inset
            width: parent.width - 2 * body.inset
            visible: screen.groups.loading
        }
        Column {
            anchors.top: parent.top
            anchors.topMargin: screen.height / 5
            anchors.horizontalCenter: parent.horizontalCenter
            visible: screen.groups.empty
            spacing: Scaled.h(10)
            CustomImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Scaled.r(213); height: Scaled.r(153)
                fillMode: Image.PreserveAspectFit
                source: "assets/svg/empty_group.svg"
            }
            CustomText {
                objectName: "groupsMobileEmpty"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("agents_empty")
                color: AppTheme.colors.hintColor
            }
        }
        ListEndSpinner { view: body.view; busy: screen.groups.loadingMore }
    }

    FormLoader {
        id: form
        desktopForm: "AddGroupDialog.qml"
        phoneForm: "AddGroupMobilePage.qml"
        onSaved: GroupCubit.load()
    }
    // Back from a group's agents, the counts may have changed.
    FormLoader {
        id: detail
        desktopForm: "GroupDetailMobilePage.qml"
        phoneForm: "GroupDetailMobilePage.qml"
        onStatusChanged: if (status === Loader.Null) GroupCubit.load()
    }
}
