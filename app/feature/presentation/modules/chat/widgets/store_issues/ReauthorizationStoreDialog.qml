import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat
import Pelnari.Channel

// The stores whose marketplace authorisation expires, each re-authorised with a tap. It runs
// on the header's ChannelCubit, so a returning authorisation replaces its rows; only its
// cross closes it. Phones get it as a sheet along the bottom.
ModalPopup {
    id: dialog
    objectName: "reauthorizationStoreDialog"

    required property ChannelCubit channels

    wideWidth: Scaled.w(550)
    width: mobile ? LayoutScale.windowWidth : Math.min(wideWidth, LayoutScale.windowWidth - 2 * Scaled.w(16))
    height: mobile ? LayoutScale.windowHeight * 0.6
                   : Math.min(Scaled.h(500), LayoutScale.windowHeight - 2 * Scaled.h(16))
    bottomGap: 0

    Rectangle {
        objectName: "reauthorizationStoreCard"
        // On a phone the lower corners fall below the window.
        width: parent.width
        height: parent.height + (dialog.mobile ? radius : 0)
        radius: Scaled.r(16)
        color: AppTheme.components.bottomSheetBackground

        DialogHeader {
            id: header
            anchors.top: parent.top
            width: parent.width
            title: qsTrId("reauthorize_title")
            divided: !dialog.mobile
            dialog: dialog
        }

        Item {
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Scaled.r(16) + (dialog.mobile ? parent.radius : 0)
            width: parent.width

            ListView {
                id: list
                objectName: "reauthorizationStores"
                anchors.fill: parent
                anchors.topMargin: Scaled.h(8)
                clip: true
                model: dialog.channels.rows
                boundsBehavior: Flickable.DragOverBounds
                ScrollBar.vertical: CustomScrollbar {}
                delegate: ReauthorizationStoreItem {
                    width: ListView.view.width
                    onTap: (storeId) => dialog.channels.reauthorize(storeId)
                }
            }
            PullToRefresh {
                objectName: "reauthorizationStoresPull"
                flickable: list
                busy: dialog.channels.state.busy
                onRefreshRequested: dialog.channels.getStoresIssue()
            }

            Rectangle {
                objectName: "reauthorizationLoading"
                anchors.fill: parent
                visible: dialog.channels.state.busy
                color: AppTheme.components.bottomSheetBackground
                ProgressRing {
                    anchors.centerIn: parent
                    width: Scaled.r(32); height: width
                    color: AppTheme.colors.primary
                }
            }
        }
    }
}
