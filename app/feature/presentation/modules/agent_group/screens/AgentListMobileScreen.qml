pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Auth
import Pelnari.AgentGroup

// The phone agent list on the page's AgentListCubit: a title bar with the filter sheet, the
// agent cards 10 a page, and "Add New". While a delete or re-send runs, the list takes no
// touch.
Item {
    id: screen
    objectName: "agentListMobileScreen"

    readonly property agentListState list: AgentListCubit.state

    Component.onCompleted: {
        AgentListCubit.pageSize = 10
        AgentListCubit.load()
        AgentListCubit.getAllGroup()
    }

    Rectangle {
        id: bar
        width: parent.width
        height: Scaled.h(56)
        color: AppTheme.colors.cardColor
        CustomText {
            objectName: "agentListTitle"
            anchors.left: parent.left
            anchors.leftMargin: Scaled.w(16)
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("agents_list_title")
            fontSize: Scaled.sp(18)
            font.weight: Font.DemiBold
        }
        TintedImage {
            objectName: "agentFilterButton"
            anchors.right: parent.right
            anchors.rightMargin: Scaled.w(16)
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(24); height: width
            picture: ImagesPath.url("assets/svg/filter_mobile.svg")
            tint: screen.list.filterActive ? AppTheme.colors.primaryColor : AppTheme.colors.iconColor
            TapHandler { onTapped: sheet.open() }
        }
        CustomDivider { anchors.bottom: parent.bottom; width: parent.width }
    }

    AgentsLoading {
        anchors.top: bar.bottom
        anchors.margins: Scaled.w(16)
        x: Scaled.w(16)
        width: parent.width - 2 * Scaled.w(16)
        visible: screen.list.loading
    }
    AgentsEmpty {
        anchors.top: bar.bottom
        anchors.topMargin: Scaled.h(40)
        anchors.horizontalCenter: parent.horizontalCenter
        pictureSize: screen.width * 0.7
        visible: screen.list.empty
    }

    ListView {
        id: cards
        objectName: "agentCardList"
        anchors.top: bar.bottom
        anchors.bottom: add.top
        anchors.topMargin: Scaled.h(12)
        anchors.bottomMargin: Scaled.h(12)
        x: Scaled.w(16)
        width: parent.width - 2 * Scaled.w(16)
        visible: !screen.list.loading && !screen.list.empty
        clip: true
        spacing: Scaled.h(12)
        model: AgentListCubit.rows
        // A pull down past the top loads page 1 again.
        onDragEnded: if (contentY < -Scaled.h(60)) AgentListCubit.load()

        delegate: AgentItem {
            id: card
            width: cards.width
            canManage: screen.list.canManage
            onOpenRequested: if (screen.list.canManage) { form.agent = card.agent; form.show({ agent: card.agent.toVariantMap(), groups: screen.list.groupItems }) }
            onResendRequested: AgentListCubit.resendEmailVerification(card.agent.email)
            onDeleteRequested: Confirmation.showDelete(
                                   qsTrId("agents_confirm_delete_one").arg(card.agent.name),
                                   () => AgentListCubit.deleteAgent(card.agent.userId))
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
                running: screen.list.loadingMore
                visible: screen.list.loadingMore
            }
        }
    }

    // Takes every touch while a delete or re-send runs.
    MouseArea {
        objectName: "agentBusyLayer"
        anchors.fill: cards
        visible: screen.list.busy || screen.list.bulkDeleting
        preventStealing: true
        AppLoading { anchors.centerIn: parent; width: Scaled.r(50); height: width }
    }

    CustomButton {
        id: add
        objectName: "agentAddNew"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Scaled.h(12)
        x: Scaled.w(16)
        width: parent.width - 2 * Scaled.w(16)
        height: Scaled.h(40)
        visible: screen.list.canManage
        title: "+  " + qsTrId("agents_add_new")
        onTap: { form.agent = null; form.show({ agent: null, groups: screen.list.groupItems }) }
    }

    AgentFilterSheet { id: sheet; holder: AgentListCubit }

    FormLoader {
        id: form
        property var agent: null
        desktopForm: "AddAgentDialog.qml"
        phoneForm: "AddAgentMobilePage.qml"
        onSaved: (ownAccount) => {
            if (ownAccount)
                VerifyUserCubit.verifyUser()
            if (form.agent)
                AgentListCubit.load()
            else
                AgentListCubit.refreshAgentList()
        }
    }
}
