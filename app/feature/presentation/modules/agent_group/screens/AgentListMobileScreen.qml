pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets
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

    PhoneTitleBar {
        id: bar
        width: parent.width
        leading: 0
        title: qsTrId("agents_list_title")
        titleName: "agentListTitle"
        endMargin: Scaled.w(16)
        trailing: TintedImage {
            objectName: "agentFilterButton"
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(24); height: width
            picture: ImagesPath.url("assets/svg/filter_mobile.svg")
            tint: screen.list.filterActive ? AppTheme.colors.primaryColor : AppTheme.colors.iconColor
            TapHandler { onTapped: sheet.open() }
        }
    }

    PhoneRecordList {
        id: body
        name: "agentCardList"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        listVisible: !screen.list.loading && !screen.list.empty
        model: AgentListCubit.rows
        busy: screen.list.busy || screen.list.bulkDeleting
        addName: "agentAddNew"
        addVisible: screen.list.canManage
        addTitle: "+  " + qsTrId("agents_add_new")
        onRefreshRequested: AgentListCubit.load()
        onAddTapped: { form.agent = null; form.show({ agent: null, groups: screen.list.groupItems }) }
        view.bottomMargin: Scaled.h(60)
        delegate: AgentItem {
            id: card
            width: body.view.width
            canManage: screen.list.canManage
            onOpenRequested: if (screen.list.canManage) { form.agent = card.agent; form.show({ agent: card.agent.toVariantMap(), groups: screen.list.groupItems }) }
            onResendRequested: AgentListCubit.resendEmailVerification(card.agent.email)
            onDeleteRequested: Confirmation.showDelete(
                                   qsTrId("agents_confirm_delete_one").arg(card.agent.name),
                                   () => AgentListCubit.deleteAgent(card.agent.userId))
        }

        AgentsLoading {
            anchors.top: parent.top
            anchors.margins: body.inset
            x: body.inset
            width: parent.width - 2 * body.inset
            visible: screen.list.loading
        }
        AgentsEmpty {
            anchors.top: parent.top
            anchors.topMargin: Scaled.h(40)
            anchors.horizontalCenter: parent.horizontalCenter
            pictureSize: screen.width * 0.7
            visible: screen.list.empty
        }
        ListEndSpinner { view: body.view; busy: screen.list.loadingMore }
    }

    AgentFilterSheet { id: sheet; holder: AgentListCubit }

    AgentFormLoader {
        id: form
        onAgentSaved: {
            if (form.agent)
                AgentListCubit.load()
            else
                AgentListCubit.refreshAgentList()
        }
    }
}
