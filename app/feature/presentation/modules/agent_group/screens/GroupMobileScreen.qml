pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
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

    Rectangle {
        id: bar
        width: parent.width
        height: Scaled.h(56)
        color: AppTheme.colors.cardColor
        CustomText {
            anchors.left: parent.left
            anchors.leftMargin: Scaled.w(16)
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("groups_title")
            fontSize: Scaled.sp(18)
            font.weight: Font.DemiBold
        }
        CustomDivider { anchors.bottom: parent.bottom; width: parent.width }
    }
    AgentsLoading {
        anchors.top: bar.bottom
        anchors.topMargin: Scaled.h(12)
        x: Scaled.w(16)
        width: parent.width - 2 * Scaled.w(16)
        visible: screen.groups.loading
    }
    Column {
        anchors.top: bar.bottom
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
    ListView {
        id: cards
        objectName: "groupCardList"
        anchors.top: bar.bottom
        anchors.bottom: add.top
        anchors.topMargin: Scaled.h(12)
        anchors.bottomMargin: Scaled.h(12)
        x: Scaled.w(16)
        width: parent.width - 2 * Scaled.w(16)
        visible: !screen.groups.loading && !screen.groups.empty
        clip: true
        spacing: Scaled.h(12)
        model: GroupCubit.rows
        onDragEnded: if (contentY < -Scaled.h(60)) GroupCubit.load()
        delegate: GroupItem {
            id: card
            width: cards.width
            canManage: screen.groups.canManage
            onOpenRequested: detail.show({ group: card.group.toVariantMap(),
                                            groups: screen.groups.groupItems })
            onEditRequested: form.show({ group: card.group.toVariantMap() })
            onDeleteRequested: Confirmation.showDelete(
                                   qsTrId("groups_confirm_delete").arg(card.group.groupName),
                                   () => GroupCubit.deleteGroup(card.group.groupId))
        }
        // Room for the spinner at the end: Qt 6.4 cannot make a footer in a file under
        // "ComponentBehavior: Bound".
        bottomMargin: Scaled.h(60)
        Item {
            parent: cards
            anchors.bottom: parent.bottom
            width: parent.width
            height: cards.bottomMargin
            BusyIndicator {
                anchors.centerIn: parent
                width: Scaled.r(20); height: width
                running: screen.groups.loadingMore
                visible: screen.groups.loadingMore
            }
        }
    }
    MouseArea {
        anchors.fill: cards
        visible: screen.groups.deleting
        AppLoading { anchors.centerIn: parent; width: Scaled.r(50); height: width }
    }
    CustomButton {
        id: add
        objectName: "groupAddNew"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Scaled.h(12)
        x: Scaled.w(16)
        width: parent.width - 2 * Scaled.w(16)
        height: Scaled.h(40)
        visible: screen.groups.canManage
        title: "+  " + qsTrId("agents_add_new")
        onTap: form.show({ group: null })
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
