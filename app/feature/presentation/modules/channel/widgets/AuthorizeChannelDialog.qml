import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// A store's re-authorisation, declared once by its store list and opened for a row with
// `openFor`. Shopee, TikTok Shop and Lazada open a new browser authorisation on the screen's
// holder: the dialog closes when the page is opened and reports only its own request's
// failure. Tokopedia is connected again through the back office by the dialog's own holder:
// on success the store list reloads and the dialog closes with a toast. Each opening hears
// only its own request. Neither a tap beside it nor Escape closes it; its cross always does.
Popup {
    id: dialog
    objectName: "authorizeChannelDialog"

    // channelId, storeId, storeName, channelUserId, omniStoreId, tokopediaShopType.
    property var store: ({})
    // As ChannelCubit.reauthorization: 1 Shopee, 2 TikTok Shop, 3 Lazada, 4 Tokopedia.
    property int kind: 0
    // This opening sent its request: an authorisation page, or Tokopedia's connection.
    property bool requested: false
    readonly property bool tokopedia: kind === 4
    readonly property bool browser: kind >= 1 && kind <= 3
    readonly property bool running: requested && (tokopedia ? refresh.state.loading
                                                            : ChannelCubit.state.connecting)
    readonly property string shopType: store.tokopediaShopType ?? ""
    // The guide of the store's marketplace, the phones' page on phones (the layout at opening
    // decides); the same pages as the connect dialogs link.
    property bool narrowGuide: LayoutScale.isMobile
    readonly property string guideLabel: {
        switch (dialog.kind) {
        case 1: return qsTrId("connect_guide").arg("Shopee")
        case 2: return qsTrId("connect_guide").arg("Tokopedia | Tiktok Shop")
        case 3: return qsTrId("connect_guide").arg("Lazada")
        case 4: return dialog.shopType === "official_store" ? qsTrId("connect_guide_official_store")
                                                            : qsTrId("connect_guide_power_merchant")
        default: return ""
        }
    }

    // Opens for a store whose marketplace re-authorises; any other opens nothing.
    function openFor(row) {
        const kind = ChannelCubit.reauthorization(row.channelId)
        if (kind === 0)
            return
        dialog.store = row
        dialog.kind = kind
        dialog.open()
    }

    onAboutToShow: {
        dialog.requested = false
        dialog.narrowGuide = LayoutScale.isMobile
    }

    parent: T.Overlay.overlay
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    // A sheet along the bottom on phones.
    width: LayoutScale.isMobile ? LayoutScale.windowWidth : LayoutScale.windowWidth * 0.4
    height: dialog.browser && dialog.kind !== 3 ? Math.max(Scaled.h(220), LayoutScale.windowHeight * (LayoutScale.isMobile ? 0.3 : 0.4))
                                                : Scaled.h(320)
    x: (LayoutScale.windowWidth - width) / 2
    y: LayoutScale.isMobile ? LayoutScale.windowHeight - height : (LayoutScale.windowHeight - height) / 2
    background: Item {}
    T.Overlay.modal: ModalSurround {}

    RefreshTokenChannelCubit { id: refresh; objectName: "authorizeRefreshHolder" }

    EffectToasts { target: refresh; enabled: dialog.visible && dialog.requested }
    Connections {
        target: refresh
        enabled: dialog.visible && dialog.requested
        function onStateChanged() {
            if (refresh.state.succeeded) {
                ChannelCubit.resetStores()
                dialog.close()
            }
        }
    }
    // The holder tells a failure (its page shows the toasts) while the dialog watches.
    onClosed: if (dialog.browser && dialog.requested) ChannelCubit.connectUnwatched()
    Connections {
        target: ChannelCubit
        enabled: dialog.visible && dialog.browser && dialog.requested
        function onStateChanged() {
            if (ChannelCubit.state.connectSucceeded) {
                dialog.requested = false
                dialog.close()
            } else if (ChannelCubit.state.connectFailed) {
                dialog.requested = false
            }
        }
    }

    function authorize() {
        dialog.requested = true
        if (dialog.tokopedia) {
            refresh.refreshTokenOmniChannel(dialog.store.omniStoreId ?? -1)
            return
        }
        ChannelCubit.reauthorizeInBrowser(dialog.kind, dialog.store.storeName ?? "",
                                          dialog.store.channelUserId ?? "")
    }

    Rectangle {
        anchors.fill: parent
        radius: Scaled.r(16)
        color: AppTheme.components.bottomSheetBackground

        DialogHeader {
            id: header
            objectName: "authorizeChannelHeader"
            anchors.top: parent.top
            width: parent.width
            title: qsTrId("reauthorize_dialog_title")
            dialog: dialog
        }

        Item {
            id: body
            anchors.top: header.bottom
            anchors.bottom: footer.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Scaled.r(20)

            CustomText {
                objectName: "authorizeChannelConnected"
                anchors.centerIn: parent
                visible: dialog.kind === 1 || dialog.kind === 2
                text: qsTrId("reauthorize_shop_connected")
                horizontalAlignment: Text.AlignHCenter
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                visible: dialog.kind === 3 || dialog.kind === 4
                spacing: Scaled.h(12)

                AuthorizeFieldRow {
                    visible: dialog.tokopedia && (dialog.shopType === "official_store"
                                                  || dialog.shopType === "power_merchant")
                    label: qsTrId("reauthorize_store_type")
                    Row {
                        spacing: Scaled.w(20)
                        AuthorizeRadio {
                            objectName: "authorizeOfficialStore"
                            label: qsTrId("reauthorize_official_store")
                            checked: dialog.shopType === "official_store"
                        }
                        AuthorizeRadio {
                            objectName: "authorizePowerMerchant"
                            label: qsTrId("reauthorize_power_merchant")
                            checked: dialog.shopType === "power_merchant"
                        }
                    }
                }
                AuthorizeFieldRow {
                    label: qsTrId("channel_column_store")
                    CustomInputTextFieldWidget {
                        objectName: "authorizeStoreName"
                        width: parent.width
                        readOnly: true
                        validate: false
                        hintText: qsTrId("channel_column_store")
                        text: dialog.store.storeName ?? ""
                    }
                }
                AuthorizeFieldRow {
                    visible: dialog.kind === 3
                    label: qsTrId("reauthorize_lazada_email")
                    CustomInputTextFieldWidget {
                        objectName: "authorizeLazadaEmail"
                        width: parent.width
                        readOnly: true
                        validate: false
                        hintText: qsTrId("reauthorize_lazada_email")
                        text: dialog.store.channelUserId ?? ""
                    }
                }
            }
        }

        Item {
            id: footer
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: Scaled.h(72)

            CustomDivider { anchors.top: parent.top; width: parent.width; topMargin: 0 }
            GuideLink {
                objectName: "authorizeGuideLink"
                anchors.left: parent.left
                anchors.leftMargin: Scaled.w(20)
                anchors.right: action.left
                anchors.rightMargin: Scaled.w(12)
                anchors.verticalCenter: parent.verticalCenter
                maxLines: 2
                text: dialog.guideLabel
                url: ConnectGuide.marketplaceGuideUrl(dialog.store.channelId ?? -1, dialog.narrowGuide)
            }
            Column {
                id: action
                anchors.right: parent.right
                anchors.rightMargin: Scaled.w(20)
                anchors.verticalCenter: parent.verticalCenter
                spacing: Scaled.h(4)
                CustomButton {
                    objectName: "authorizeChannelButton"
                    width: Scaled.w(140)
                    height: Scaled.h(36)
                    title: qsTrId("reauthorize_dialog_title")
                    isEnabled: !dialog.running
                    onTap: dialog.authorize()
                }
                ProgressBar {
                    objectName: "authorizeChannelProgress"
                    width: Scaled.w(140)
                    height: Scaled.h(3)
                    visible: dialog.running
                    indeterminate: true
                }
            }
        }
    }
}
