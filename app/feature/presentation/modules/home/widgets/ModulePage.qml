import QtQuick
import Pelnari.Home
import Pelnari.QuickReply
import Pelnari.AutoReply
import Pelnari.Channel
import Pelnari.AgentGroup
import Pelnari.ChatAssistant

// The page of one management module, made the first time it is current and never at start.
// `entry` is a desktop menu entry (agentGroup 0, channel 1, quickReply 2, autoReply 3,
// aiChatAssistant 4) or, with `phone`, a phone menu entry (agent 1, group 2, channel 3,
// quickReply 4, autoReply 5, aiChatAssistant 6). A module's page goes in its own case below.
// The assistant page is dropped when another area takes its place, so that it starts afresh
// (its list from page 1, nothing selected) when shown again; the others keep their state.
Item {
    id: modulePage

    property int entry: -1
    property bool phone: false
    property bool current: true
    property bool made: false
    readonly property bool startsAfresh: phone ? entry === 6 : entry === 4

    onCurrentChanged: made = current || (made && !startsAfresh)
    Component.onCompleted: if (current) made = true

    function desktopPage(entry: int): Component {
        switch (entry) {
        case 2:
            return quickReplyPage
        case 3:
            return autoReplyPage
        case 1:
            return channelPage
        case 0:
            return agentGroupPage
        case 4:
            return chatAssistantPage
        default:
            return null
        }
    }

    function phonePage(entry: int): Component {
        switch (entry) {
        case 4:
            return quickReplyPage
        case 5:
            return autoReplyPage
        case 1:
            return agentListPage
        case 2:
            return groupPage
        case 3:
            return channelPage
        case 6:
            return chatAssistantPage
        default:
            return null
        }
    }

    Loader {
        id: loader
        objectName: "modulePageLoader"
        anchors.fill: parent
        active: modulePage.made
        sourceComponent: modulePage.phone ? modulePage.phonePage(modulePage.entry)
                                          : modulePage.desktopPage(modulePage.entry)
    }

    Component {
        id: quickReplyPage
        QuickReplyPage {}
    }
    Component {
        id: autoReplyPage
        AutoReplyPage {}
    }
    Component {
        id: channelPage
        ChannelPage {}
    }
    Component {
        id: agentListPage
        AgentListPage {}
    }
    Component {
        id: agentGroupPage
        AgentGroupPage {
            featureKeys: FeaturesFlagCubit.state.keys
            flagsLoaded: FeaturesFlagCubit.state.hasData
        }
    }
    Component {
        id: groupPage
        GroupPage {}
    }
    Component {
        id: chatAssistantPage
        ChatAssistantPage {}
    }
}
