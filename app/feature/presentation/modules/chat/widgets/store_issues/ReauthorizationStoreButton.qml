import QtQuick
import Pelnari.Core
import Pelnari.Chat
import Pelnari.Channel

// The store-problem button of the desktop header and the phone inbox: nothing, one attention
// button, or both kinds behind a menu. Agents see only expiring stores. Both lists are the
// home frame's: its expiring stores (which it loads and hands returning authorisations to)
// and its stores to bind.
Item {
    id: root
    objectName: "reauthorizationStoreButton"

    property real buttonHeight: Scaled.h(26)
    property real buttonWidth: Scaled.w(150)
    property real margin: 0

    readonly property int expiring: root.channels.state.count
    readonly property bool bindable: root.tts.canBind && root.tts.state.count > 0
    // 0 nothing, 1 both kinds, 2 stores to bind, 3 expiring stores.
    readonly property int shown: expiring > 0 && bindable ? 1 : bindable ? 2 : expiring > 0 ? 3 : 0

    visible: shown !== 0
    implicitWidth: shown !== 0 ? buttonWidth + 2 * margin : 0
    implicitHeight: shown !== 0 ? buttonHeight + 2 * margin : 0

    readonly property ChannelCubit channels: ChannelCubit
    // The home frame's list of stores to bind, which it reads when it starts.
    readonly property TtsStoresIssueCubit tts: TtsStoresIssueCubit

    function openList() {
        root.channels.getStoresIssue()
        listDialog.open()
    }

    // The binding dialog is the home frame's one: its holder asks the frame for it, and only
    // for a known admin.
    function openBinding() {
        root.tts.offerBinding()
    }

    ReauthorizationStoreDialog {
        id: listDialog
        channels: root.channels
    }

    StoreActionsButton {
        visible: root.shown === 1
        buttonHeight: root.buttonHeight
        buttonWidth: root.buttonWidth
        margin: root.margin
        expiringCount: root.expiring
        ttsCount: root.tts.state.count
        onReauthorizeChosen: root.openList()
        onBindChosen: root.openBinding()
    }

    NeedActionButton {
        objectName: "storeNeedActionButton"
        visible: root.shown === 2
        buttonHeight: root.buttonHeight
        buttonWidth: root.buttonWidth
        margin: root.margin
        label: root.tts.state.count + " " + qsTrId("store_issue_need_action")
        onTap: root.openBinding()
    }

    NeedActionButton {
        objectName: "storeWillExpireButton"
        visible: root.shown === 3
        buttonHeight: root.buttonHeight
        buttonWidth: root.buttonWidth
        margin: root.margin
        label: root.channels.state.total + " " + qsTrId("store_issue_will_expire")
        onTap: root.openList()
    }
}
