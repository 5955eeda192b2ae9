pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.SubMenu
import Pelnari.AgentGroup

// The phone agents of one group: a page with the group's name and agent count, a card per
// agent with its removal from the group, 25 a page. A tap on a card edits that agent with
// `groups` (the caller's groups) as the group options.
Popup {
    id: page
    objectName: "groupDetailMobilePage"

    property var group: ({})
    property var groups: []
    signal saved(bool ownAccount, var groupIds)

    readonly property groupDetailState detail: detailHolder.state

    parent: T.Overlay.overlay
    modal: true
    T.Overlay.modal: ModalSurround { color: AppTheme.palette.scrim }
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: LayoutScale.windowWidth
    height: LayoutScale.windowHeight
    background: Rectangle { color: AppTheme.colors.scaffoldBackgroundColor }

    GroupDetailCubit { id: detailHolder; objectName: "groupDetailHolder"; phone: true }
    Component.onCompleted: detailHolder.open(page.group)

    EffectToasts { target: detailHolder }

    AccountAppBar {
        id: bar
        width: parent.width
        title: qsTrId("groups_detail_count").arg(page.detail.groupName).arg(page.detail.count)
        onBack: page.close()
    }
    AgentsLoading {
        anchors.top: bar.bottom
        anchors.topMargin: Scaled.h(12)
        x: Scaled.w(16)
        width: parent.width - 2 * Scaled.w(16)
        visible: page.detail.list.loading
    }
    AgentsEmpty {
        anchors.top: bar.bottom
        anchors.topMargin: Scaled.h(40)
        anchors.horizontalCenter: parent.horizontalCenter
        pictureSize: page.width * 0.6
        visible: page.detail.list.empty
    }
    ListView {
        id: cards
        objectName: "groupDetailCards"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: Scaled.h(12)
        x: Scaled.w(16)
        width: parent.width - 2 * Scaled.w(16)
        visible: !page.detail.list.loading && !page.detail.list.empty
        clip: true
        spacing: Scaled.h(12)
        model: detailHolder.rows
        boundsBehavior: Flickable.DragOverBounds
        delegate: AgentItem {
            id: card
            width: cards.width
            canManage: page.detail.list.canManage
            resendable: false
            onOpenRequested: if (page.detail.list.canManage)
                                 form.show({ agent: card.agent.toVariantMap(), groups: page.groups })
            onDeleteRequested: Confirmation.showDelete(
                                   qsTrId("groups_remove_one_phone").arg(card.agent.name),
                                   () => detailHolder.removeAgent(card.agent.userId))
        }
    }
    PullToRefresh {
        objectName: "groupDetailCardsPull"
        flickable: cards
        busy: page.detail.list.loading
        onRefreshRequested: detailHolder.load()
    }
    AgentFormLoader {
        id: form
        onAgentSaved: (groupIds) => detailHolder.agentSaved(groupIds)
    }
    MouseArea {
        anchors.fill: parent
        visible: page.detail.removing
        AppLoading { anchors.centerIn: parent; width: Scaled.r(50); height: width }
    }
}
