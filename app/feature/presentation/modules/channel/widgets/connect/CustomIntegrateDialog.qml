import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// The wide connect dialog of a marketplace: its logo, the guide pane and `rightContent`, the
// marketplace's question or form. The request runs on the screen's holder, which opens the
// authorisation page itself; the dialog reacts only to its own request: it closes on success
// (after `succeeded`) and shows the failure's text and stays open. Neither a
// tap beside it nor Escape closes it; its cross does, without `succeeded`.
Popup {
    id: dialog

    property string channelName: ""
    property int channelId: -1
    property string guideLabel: qsTrId("connect_guide").arg(dialog.channelName)
    property string narrowGuideLabel: dialog.guideLabel
    // Phones link the marketplace's page for phones; the layout at opening decides.
    property bool narrowGuide: LayoutScale.isMobile
    property string logo: ""
    property real logoHeight: Scaled.h(30)
    property real logoInset: 0
    // The marketplace's question or form; it fills the right pane.
    default property alias rightContent: card.rightContent
    // Tokopedia connects at once: its success is its own state and ends with a toast.
    property bool tokopedia: false
    property bool requested: false
    readonly property bool running: requested && ChannelCubit.state.connecting

    // This dialog's own request succeeded; the dialog closes right after.
    signal succeeded()

    onAboutToShow: dialog.narrowGuide = LayoutScale.isMobile

    // Marks the holder's next outcome as this dialog's and starts the request.
    function request(work) {
        dialog.requested = true
        work()
    }

    parent: T.Overlay.overlay
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    // On a phone a sheet along the bottom.
    width: LayoutScale.isMobile ? LayoutScale.windowWidth : LayoutScale.windowWidth * 0.7
    height: LayoutScale.windowHeight * (LayoutScale.isMobile ? 0.85 : 0.7)
    x: (LayoutScale.windowWidth - width) / 2
    y: LayoutScale.isMobile ? LayoutScale.windowHeight - height
                            : (LayoutScale.windowHeight - height) / 2
    background: Item {}
    T.Overlay.modal: ModalSurround {}

    Connections {
        target: ChannelCubit
        enabled: dialog.requested
        function onStateChanged() {
            const state = ChannelCubit.state
            if (dialog.tokopedia ? state.tokopediaConnected : state.connectSucceeded) {
                dialog.requested = false
                dialog.succeeded()
                dialog.close()
                if (dialog.tokopedia)
                    CustomToast.showSuccess(qsTrId("reauthorize_shop_connected"))
            } else if (state.connectFailed) {
                dialog.requested = false
                CustomToast.showError(state.message)
            }
        }
    }

    CustomPopupWidget {
        id: card
        anchors.fill: parent
        popup: dialog
        title: Image {
            objectName: "connectDialogLogo"
            x: dialog.logoInset
            width: Scaled.w(180)
            height: dialog.logoHeight
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignLeft
            sourceSize.height: height * 3
            source: ImagesPath.url(dialog.logo)
        }
        leftPane: LeftConnect {
            anchors.fill: parent
            channelName: dialog.channelName
            guideLabel: dialog.narrowGuide ? dialog.narrowGuideLabel : dialog.guideLabel
            guideUrl: ConnectGuide.marketplaceGuideUrl(dialog.channelId, dialog.narrowGuide)
        }
    }
}
