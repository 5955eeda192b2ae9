import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// The phone store list of one channel on the page's ChannelCubit: 10 a page with pull-down
// and load-more, the filter sheet, the troubled stores' shortcut, each store's switch and
// re-authorisation, and Add New.
Item {
    id: screen
    objectName: "storeMobileScreen"

    property var channelId: -1
    property string channelName: ""
    property string channelType: "MARKETPLACE"

    signal back()

    readonly property channelState stores: ChannelCubit.state

    Component.onCompleted: ChannelCubit.showChannelStores(screen.channelId ?? -1, screen.channelName,
                                                          screen.channelType, 10)

    // A back-office store connected from Add New is read again with the list, once every
    // other listener (the connect dialog) has seen the connection.
    Connections {
        target: ChannelCubit
        function onStateChanged() {
            if (ChannelCubit.state.omnichannelConnected)
                resetLater.restart()
        }
    }
    Timer { id: resetLater; interval: 0; onTriggered: screen.reset() }
    // A marketplace store connected from Add New: the list starts again at once (the store
    // shows once the marketplace returns), after the page opener has seen the connection.
    function resetAfterConnect() { resetLater.restart() }
    function reset() {
        sheet.clear(null)
        ChannelCubit.resetStores()
    }

    ChannelMobileAppBar {
        id: bar
        width: parent.width
        title: screen.channelName
        onBack: screen.back()
        trailing: [
            StoreIssueButton {
                objectName: "storeIssueButton"
                anchors.verticalCenter: parent.verticalCenter
                implicitHeight: Scaled.h(30)
                visible: screen.stores.troubledCount > 0
                count: screen.stores.troubledCount
                onTap: {
                    sheet.clear("issue")
                    ChannelCubit.showTroubledStores()
                }
            },
            TintedImage {
                objectName: "storeFilterButton"
                anchors.verticalCenter: parent.verticalCenter
                width: Scaled.r(24)
                height: width
                picture: ImagesPath.url("assets/svg/filter_mobile.svg")
                tint: screen.stores.filtered ? AppTheme.colors.primary : AppTheme.colors.iconColor
                MouseArea { anchors.fill: parent; onClicked: sheet.open() }
            }
        ]
    }

    PhoneRecordList {
        id: body
        name: "storeCardList"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        listBottomMargin: Scaled.h(8)
        listVisible: states.rowsShown
        model: ChannelCubit.rows
        addName: "storeAddNew"
        addHeight: Scaled.h(44)
        addTitle: qsTrId("views_add_new")
        addIcon: ImagesPath.url("assets/svg/add_attach_mobile.svg")
        // A pull down past the top reads page 1 again under the applied filter.
        onRefreshRequested: ChannelCubit.refreshStores()
        onAddTapped: {
            if (screen.channelId === 128)
                Pages.openOwned(screen, backOffice, { channelId: 128, channelName: screen.channelName })
            else if (screen.channelId > 0)
                ChannelCubit.addStore(screen.channelId, 2)
        }
        delegate: StoreItem {
            width: ListView.view.width
            onAuthorize: (store) => authorizeDialog.openFor(store)
        }
        view.footer: Item {
            width: ListView.view.width
            height: Scaled.h(60)
            AppLoading {
                objectName: "storeCardsLoadingMore"
                anchors.centerIn: parent
                width: Scaled.r(24)
                height: width
                visible: ChannelCubit.state.loadingMore
            }
        }

        ChannelsMobileLoading {
            anchors.top: parent.top
            anchors.topMargin: Scaled.h(12)
            x: body.inset
            width: parent.width - 2 * body.inset
            visible: screen.stores.storesLoading
        }
        // A failed page 1 with no store listed: its text and a retry; page 1 without a store:
        // the empty content.
        ListStates {
            id: states
            anchors.top: parent.top
            anchors.bottom: body.addButton.top
            width: parent.width
            loading: screen.stores.storesLoading
            failed: screen.stores.storesFailed
            empty: screen.stores.storesEmpty
            // The placeholder cards above stand for the stores while page 1 loads.
            placeholders: 0
            errorName: "channelsError"
            errorText: screen.stores.storesMessage
            errorImage: ImagesPath.url("assets/svg/img_null_reply.svg")
            retryShown: true
            onRetry: ChannelCubit.refreshStores()
            emptyName: "channelsEmpty"
            emptyImage: ImagesPath.url("assets/svg/img_null_reply.svg")
            emptyText: qsTrId("channel_empty")
        }
    }
    Connections {
        target: body.view
        function onAtYEndChanged() {
            if (body.view.atYEnd && body.view.contentHeight > body.view.height)
                ChannelCubit.loadMoreStores()
        }
    }

    StoreFilterSheet {
        id: sheet
        onApply: ChannelCubit.applyStoreFilter(sheet.search, sheet.status)
        onReset: {
            sheet.clear(null)
            ChannelCubit.applyStoreFilter("", null)
        }
    }

    OpenedAuthorisation { anchors.fill: parent }

    AuthorizeChannelDialog { id: authorizeDialog }
    Component {
        id: backOffice
        OmnichannelMobilePage {}
    }
}
