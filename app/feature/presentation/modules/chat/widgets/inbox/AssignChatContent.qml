pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The assign dialog's body: to the signed-in user, a group or one agent. Its dialog starts it
// on each opening: the conversation's own choice again and the loads of the holders that the
// dialog provides. It saves with `setAssign`; Save waits for the agents, and sends only a
// complete choice, with the conversation's tag so that it stays.
Rectangle {
    id: content

    required property SetAssignCubit setAssign
    property real buyerId: -1
    property var groupId: null
    property var agentId: null
    property var tagId: null
    // {choice, groupId, agentId} as AssignChoice keeps it.
    property var selection: AssignChoice.opening(agentId, groupId)
    readonly property bool saving: setAssign.state.kind === 1
    readonly property bool agentsLoaded: AgentsBuyerCubit.state.hasData

    signal closeRequested()

    radius: Scaled.r(16)
    color: LayoutScale.isMobile ? AppTheme.components.bottomSheetBackground
                                : AppTheme.components.dialogBackground

    function start() {
        content.selection = AssignChoice.opening(content.agentId, content.groupId)
        GroupsBuyerCubit.load()
        AgentsBuyerCubit.load()
    }

    function choose(value) {
        content.selection = AssignChoice.choose(content.selection, value)
    }
    function pick(field, key) {
        const next = Object.assign({}, content.selection)
        next[field] = key
        content.selection = next
    }
    function save() {
        if (content.saving || !content.agentsLoaded)
            return
        content.setAssign.saveChoice(content.buyerId, AssignChoice.body(content.selection, content.tagId))
    }

    DialogHeader {
        id: header
        objectName: "assignChatHeader"
        width: parent.width
        title: qsTrId("assign_dialog_title")
        onCloseClicked: content.closeRequested()
    }

    AssignTargetFields {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.w(16)
        namePrefix: "assign"
        choice: content.selection.choice
        groupId: content.selection.groupId
        agentId: content.selection.agentId
        onChosen: value => content.choose(value)
        onGroupPicked: key => content.pick("groupId", key)
        onAgentPicked: key => content.pick("agentId", key)
    }

    Item {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: divider.height + save.height + 2 * Scaled.h(12)

        CustomDivider {
            id: divider
            width: parent.width
            kind: CustomDivider.Thick
            topMargin: 0
            bottomMargin: 0
        }
        CustomButton {
            id: save
            objectName: "assignSave"
            anchors.right: parent.right
            anchors.rightMargin: Scaled.w(16)
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Scaled.h(12)
            width: Scaled.w(100)
            height: Scaled.h(36)
            enabledColor: AppTheme.colors.primary
            title: qsTrId("kit_save")
            isEnabled: content.agentsLoaded
            isLoading: content.saving
            onTap: content.save()
        }
    }
}
