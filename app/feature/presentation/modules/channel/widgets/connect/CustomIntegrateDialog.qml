import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// The connect dialog of a marketplace: its logo, the guide pane and `rightContent`, the
// marketplace's question or form, in a wide dialog; on a phone a sheet along the bottom with
// the question or form, the guide link and Cancel beside Yes. The layout is chosen when it
// opens. The request runs on the screen's holder, which opens the authorisation page itself;
// the dialog reacts only to its own request: it closes on success (after `succeeded`) and
// stays open on a failure, which the holder tells. Neither a tap beside it nor Escape closes it; its cross (and
// the sheet's Cancel) does, without `succeeded`.
Popup {
    id: dialog

    property string channelName: ""
    property int channelId: -1
    property string guideLabel: qsTrId("connect_guide").arg(dialog.channelName)
    property string narrowGuideLabel: dialog.guideLabel
    // The sheet of a phone, as the window was when the dialog opened; it also links the
    // marketplace's page for phones.
    property bool narrow: LayoutScale.isMobile
    // The sheet's height when the marketplace fixes one; else as tall as its form.
    property real sheetHeight: 0
    property string logo: ""
    property real logoHeight: Scaled.h(30)
    property real logoInset: 0
    // The marketplace's question or form; it fills the right pane or the sheet's body. Its
    // implicit height is what it asks of the sheet.
    default property alias rightContent: content.data
    // Tokopedia connects at once: its success is its own state.
    property bool tokopedia: false
    property bool requested: false
    readonly property bool running: requested && ChannelCubit.state.connecting

    // This dialog's own request succeeded; the dialog closes right after.
    signal succeeded()
    // The sheet's Yes: the marketplace's question or form goes on as with its own Connect.
    signal confirmed()

    onAboutToShow: dialog.narrow = LayoutScale.isMobile

    // Marks the holder's next outcome as this dialog's and starts the request; a form the
    // holder refused (false) sent nothing.
    function request(work) {
        dialog.requested = true
        if (work() === false)
            dialog.requested = false
    }

    parent: T.Overlay.overlay
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: dialog.narrow ? LayoutScale.windowWidth : LayoutScale.windowWidth * 0.7
    height: dialog.narrow ? Math.min(LayoutScale.windowHeight, dialog.sheetHeight > 0
                                     ? dialog.sheetHeight : sheet.implicitHeight)
                          : LayoutScale.windowHeight * 0.7
    x: (LayoutScale.windowWidth - width) / 2
    y: dialog.narrow ? LayoutScale.windowHeight - height : (LayoutScale.windowHeight - height) / 2
    background: Item {}
    T.Overlay.modal: ModalSurround {}

    // The holder tells the outcome (its page shows the toasts); once the dialog is gone, a
    // failure still, a success no more.
    onClosed: if (dialog.requested) ChannelCubit.connectUnwatched()
    Connections {
        target: ChannelCubit
        enabled: dialog.requested
        function onStateChanged() {
            const state = ChannelCubit.state
            if (dialog.tokopedia ? state.tokopediaConnected : state.connectSucceeded) {
                dialog.requested = false
                dialog.succeeded()
                dialog.close()
            } else if (state.connectFailed) {
                dialog.requested = false
            }
        }
    }

    Item {
        id: content
        parent: dialog.narrow ? sheet.contentSlot : card.contentSlot
        anchors.fill: parent
        readonly property real asked: children.length > 0 ? children[0].implicitHeight : 0
    }

    ConnectSheet {
        id: sheet
        // The lower corners fall below the window.
        width: parent.width
        height: parent.height + radius
        visible: dialog.narrow
        popup: dialog
        contentHeight: content.asked
        guideLabel: dialog.narrowGuideLabel
        guideUrl: ConnectGuide.marketplaceGuideUrl(dialog.channelId, true)
        loading: dialog.running
        onConfirmed: dialog.confirmed()
    }

    CustomPopupWidget {
        id: card
        anchors.fill: parent
        visible: !dialog.narrow
        popup: dialog
        title: ChannelLogo {
            objectName: "connectDialogLogo"
            x: dialog.logoInset
            width: Scaled.w(180)
            height: dialog.logoHeight
            source: ImagesPath.url(dialog.logo)
        }
        leftPane: LeftConnect {
            anchors.fill: parent
            channelName: dialog.channelName
            guideLabel: dialog.guideLabel
            guideUrl: ConnectGuide.marketplaceGuideUrl(dialog.channelId, false)
        }
    }
}
