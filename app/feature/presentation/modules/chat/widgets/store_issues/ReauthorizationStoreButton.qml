import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat
import Pelnari.Channel

// The header's store-problem button: nothing, one attention button, or both kinds behind a
// menu. Agents see only expiring stores. It holds the two store lists while the header
// lives, loads them when made, and hands returning browser authorisations to the list.
Item {
    id: root
    objectName: "reauthorizationStoreButton"

    property real buttonHeight: Scaled.h(26)
    property real buttonWidth: Scaled.w(150)
    property real margin: 0

    readonly property int expiring: channels.state.count
    readonly property bool bindable: tts.canBind && tts.state.count > 0
    // 0 nothing, 1 both kinds, 2 stores to bind, 3 expiring stores.
    readonly property int shown: expiring > 0 && bindable ? 1 : bindable ? 2 : expiring > 0 ? 3 : 0

    visible: shown !== 0
    implicitWidth: shown !== 0 ? buttonWidth + 2 * margin : 0
    implicitHeight: shown !== 0 ? buttonHeight + 2 * margin : 0

    ChannelCubit { id: channels; objectName: "channelHolder" }
    TtsStoresIssueCubit { id: tts; objectName: "ttsStoresIssueHolder" }
    Component.onCompleted: {
        channels.getStoresIssue()
        tts.getStores()
    }

    Connections {
        target: channels
        function onEffect(effect) { CustomToast.showEffect(effect) }
    }
    Connections {
        target: LinkSource
        function onLinkReceived(link) { channels.authorisationReturned(link) }
    }

    function openList() {
        channels.getStoresIssue()
        const dialog = listDialog.createObject(root, { channels: channels }) as ReauthorizationStoreDialog
        dialog.open()
    }

    // Only a known admin may bind stores.
    function openBinding() {
        if (!tts.canBind)
            return
        const dialog = bindingDialog.createObject(root, { stores: tts }) as DialogTtsStoresIssue
        dialog.open()
    }

    Component {
        id: bindingDialog
        DialogTtsStoresIssue { onClosed: destroy() }
    }

    Component {
        id: listDialog
        ReauthorizationStoreDialog { onClosed: destroy() }
    }

    StoreActionsButton {
        visible: root.shown === 1
        buttonHeight: root.buttonHeight
        buttonWidth: root.buttonWidth
        margin: root.margin
        expiringCount: root.expiring
        ttsCount: tts.state.count
        onReauthorizeChosen: root.openList()
        onBindChosen: root.openBinding()
    }

    NeedActionButton {
        objectName: "storeNeedActionButton"
        visible: root.shown === 2
        buttonHeight: root.buttonHeight
        buttonWidth: root.buttonWidth
        margin: root.margin
        label: tts.state.count + " " + qsTrId("store_issue_need_action")
        onTap: root.openBinding()
    }

    NeedActionButton {
        objectName: "storeWillExpireButton"
        visible: root.shown === 3
        buttonHeight: root.buttonHeight
        buttonWidth: root.buttonWidth
        margin: root.margin
        label: channels.state.total + " " + qsTrId("store_issue_will_expire")
        onTap: root.openList()
    }
}
