import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// Starts the sync of all stores after listing the troubled stores, whose chats it cannot
// reach. It runs on the caller's SyncGlobalCubit and MonitorSyncCubit, so the badge shows at
// once after a start; failures are toasted by the inbox, and the dialog stays open then. Only
// its cross and a start close it; it then ends with `finished()`. Each opening reads the
// troubled stores again. A bottom sheet on phones.
ModalPopup {
    id: dialog
    objectName: "syncGlobalDialog"

    // SyncGlobalState's kinds as QML reads them.
    readonly property int loadingKind: 1
    readonly property int successKind: 2
    readonly property int syncKind: SyncGlobalCubit.state.kind
    property bool sent: false

    signal finished()

    wideWidth: Scaled.w(550)
    width: mobile ? LayoutScale.windowWidth : Math.min(wideWidth, LayoutScale.windowWidth - 2 * Scaled.w(16))
    height: mobile ? Math.min(Scaled.h(500), LayoutScale.windowHeight * 0.8)
                   : Math.min(Scaled.h(500), LayoutScale.windowHeight - 2 * Scaled.h(16))
    bottomGap: 0

    onAboutToShow: {
        dialog.sent = false
        stores.load()
    }
    onSyncKindChanged: {
        if (dialog.visible && dialog.sent && dialog.syncKind === dialog.successKind) {
            MonitorSyncCubit.updateSync()
            dialog.close()
        }
    }
    onClosed: finished()

    function startSync() {
        dialog.sent = true
        SyncGlobalCubit.start()
    }

    Rectangle {
        anchors.fill: parent
        radius: Scaled.r(16)
        color: AppTheme.components.bottomSheetBackground

        // Owned here: its pages are the dialog's alone, read again at each opening.
        SyncGlobalStoresCubit { id: stores; objectName: "syncGlobalStoresHolder" }

        DialogHeader {
            id: header
            anchors.top: parent.top
            width: parent.width
            title: qsTrId("inbox_sync_all")
            dialog: dialog
        }

        Item {
            id: body
            anchors.top: header.bottom
            anchors.bottom: footer.top
            width: parent.width

            AppContentEmpty {
                objectName: "syncGlobalEmpty"
                anchors.fill: parent
                anchors.margins: Scaled.r(16)
                visible: stores.state.empty && !stores.state.loading
                topSpace: Scaled.h(16)
                imageWidth: Scaled.r(140)
                imageHeight: Scaled.r(140)
                fontSize: Scaled.sp(14)
                image: ImagesPath.url("assets/svg/empty_group.svg")
                text: qsTrId("sync_all_no_troubled")
            }

            ListView {
                id: list
                objectName: "syncGlobalStores"
                anchors.fill: parent
                anchors.topMargin: Scaled.h(8)
                visible: !stores.state.empty
                clip: true
                model: stores.rows
                boundsBehavior: Flickable.DragOverBounds
                ScrollBar.vertical: CustomScrollbar {}
                delegate: SyncGlobalStoreItem {
                    width: ListView.view.width
                }
                footer: Item {
                    width: ListView.view.width
                    height: SyncGlobalStoresCubit.state.loadingMore ? Scaled.h(40) : 0
                    ProgressRing {
                        objectName: "syncGlobalLoadingMore"
                        anchors.centerIn: parent
                        visible: SyncGlobalStoresCubit.state.loadingMore
                        width: Scaled.r(20); height: width
                        color: AppTheme.colors.primary
                    }
                }
            }
            // Pulled down past the top, page 1 is read again; pulled up past the end, the next
            // page.
            PullToRefresh {
                objectName: "syncGlobalStoresPull"
                flickable: list
                pullUp: true
                busy: stores.state.loading
                onRefreshRequested: stores.load()
                onLoadMoreRequested: stores.loadMore()
            }

            Rectangle {
                objectName: "syncGlobalLoading"
                anchors.fill: parent
                visible: stores.state.loading
                color: AppTheme.components.bottomSheetBackground
                ProgressRing {
                    anchors.centerIn: parent
                    width: Scaled.r(32); height: width
                    color: AppTheme.colors.primary
                }
            }
        }

        Item {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width
            height: dialog.mobile ? footerColumn.implicitHeight + 2 * Scaled.h(16) : Scaled.h(36) + 2 * Scaled.h(16)

            Rectangle {
                anchors.top: parent.top
                width: parent.width
                height: 1
                color: AppTheme.colors.dividerColor
            }

            Column {
                id: footerColumn
                anchors.fill: parent
                anchors.margins: Scaled.r(16)
                spacing: Scaled.h(12)
                visible: dialog.mobile
            }

            Row {
                id: note
                objectName: "syncGlobalNote"
                parent: dialog.mobile ? footerColumn : footer
                x: dialog.mobile ? 0 : Scaled.w(16)
                y: dialog.mobile ? 0 : (footer.height - height) / 2
                width: dialog.mobile ? footerColumn.width : footer.width - Scaled.w(120) - 3 * Scaled.w(16)
                visible: !stores.state.empty
                spacing: Scaled.w(2)
                CustomText {
                    text: "*"
                    color: AppTheme.colors.error
                    fontSize: Scaled.sp(12)
                }
                CustomText {
                    objectName: "syncGlobalNoteText"
                    width: note.width - Scaled.w(12)
                    text: qsTrId("sync_all_troubled_note")
                    wrapMode: Text.WordWrap
                    font.italic: true
                    fontSize: Scaled.sp(12)
                    color: AppTheme.textTheme.bodyMedium.color
                }
            }

            Item {
                id: action
                parent: dialog.mobile ? footerColumn : footer
                x: dialog.mobile ? 0 : footer.width - width - Scaled.w(16)
                y: dialog.mobile ? 0 : (footer.height - height) / 2
                width: dialog.mobile ? footerColumn.width : Scaled.w(120)
                height: Scaled.h(36)

                CustomButton {
                    objectName: "syncGlobalStart"
                    anchors.fill: parent
                    visible: dialog.syncKind !== dialog.loadingKind
                    title: qsTrId("actions_sync")
                    onTap: dialog.startSync()
                }
                CustomLoadingButton {
                    objectName: "syncGlobalStarting"
                    anchors.fill: parent
                    visible: dialog.syncKind === dialog.loadingKind
                }
            }
        }
    }
}
