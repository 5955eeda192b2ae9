pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.AgentGroup

// The desktop agents and groups page: "Management Agent" with its "Add New", and the Agent
// and Group tabs. A tab shows its list when the account's features include it ("agent",
// "group") and the signed-in user manages agents (roles 1 to 3), otherwise "Feature not
// available"; "Add New" adds to the chosen tab's list only then. The Group tab is made when
// first chosen.
Item {
    id: page
    objectName: "agentGroupPage"

    property var featureKeys: []
    property bool flagsLoaded: false
    property int tab: 0
    property bool groupTabMade: false
    readonly property bool agentEnabled: flagsLoaded && featureKeys.indexOf("agent") >= 0
                                         && managesAgents
    readonly property bool groupEnabled: flagsLoaded && featureKeys.indexOf("group") >= 0
                                         && managesGroups
    // Read apart from the holders' states: a tab's list, made as the tab turns on, loads at
    // once and so changes its holder's state while the tab's flag is still being set.
    readonly property bool managesAgents: agents.state.canManage
    readonly property bool managesGroups: groups.state.canManage

    onTabChanged: if (tab === 1) groupTabMade = true

    AgentListCubit { id: agents; objectName: "agentListHolder" }
    GroupCubit { id: groups; objectName: "groupHolder" }
    EffectToasts { target: agents }
    EffectToasts { target: groups }

    PanelHeader {
        id: header
        x: Scaled.w(16)
        y: Scaled.h(12)
        width: parent.width - 2 * Scaled.w(16)
        title: qsTrId("menu_agent_group")
        titleName: "agentGroupTitle"
        titleWeight: Font.DemiBold

        CustomButton {
            objectName: "agentGroupAddNew"
            width: Scaled.w(150)
            height: Scaled.h(36)
            title: "+  " + qsTrId("agents_add_new")
            onTap: {
                if (page.tab === 0 && page.agentEnabled)
                    agentForm.show({ agent: null, groups: agents.state.groupItems })
                else if (page.tab === 1 && page.groupEnabled)
                    groupForm.show({ group: null })
            }
        }
    }

    Row {
        id: tabs
        x: Scaled.w(16)
        anchors.top: header.bottom
        anchors.topMargin: Scaled.h(4)
        height: Scaled.h(46)
        Repeater {
            model: [qsTrId("agent_group_tab_agent"), qsTrId("agent_group_tab_group")]
            Item {
                id: tabItem
                required property string modelData
                required property int index
                objectName: tabItem.index === 0 ? "agentGroupTabAgent" : "agentGroupTabGroup"
                width: label.implicitWidth + 2 * Scaled.w(20)
                height: tabs.height
                CustomText {
                    id: label
                    anchors.centerIn: parent
                    text: tabItem.modelData
                    color: page.tab === tabItem.index ? AppTheme.colors.primary : AppTheme.textTheme.bodyMedium.color
                    font.weight: page.tab === tabItem.index ? Font.DemiBold : Font.Normal
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: Scaled.h(2)
                    color: AppTheme.colors.primary
                    visible: page.tab === tabItem.index
                }
                TapHandler { onTapped: page.tab = tabItem.index }
            }
        }
    }
    Rectangle {
        id: divider
        anchors.top: tabs.bottom
        width: parent.width
        height: 1
        color: AppTheme.colors.primaryColorLight
    }

    Item {
        id: body
        anchors.top: divider.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Item {
            anchors.fill: parent
            visible: page.tab === 0
            Repeater {
                model: page.agentEnabled ? 1 : 0
                AgentListScreen { width: body.width; height: body.height }
            }
            FeatureNotAvailable {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !page.agentEnabled
            }
        }
        Item {
            anchors.fill: parent
            visible: page.tab === 1
            Repeater {
                model: page.groupEnabled && page.groupTabMade ? 1 : 0
                GroupScreen { width: body.width; height: body.height }
            }
            FeatureNotAvailable {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !page.groupEnabled
            }
        }
    }

    FormLoader {
        id: agentForm
        desktopForm: "AddAgentDialog.qml"
        phoneForm: "AddAgentMobilePage.qml"
        onSaved: agents.refreshAgentList()
    }
    FormLoader {
        id: groupForm
        desktopForm: "AddGroupDialog.qml"
        phoneForm: "AddGroupMobilePage.qml"
        onSaved: groups.refreshGroupList()
    }
}
