import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The inbox's actions menu: read-all selection, synchronisation of all stores and saved
// views. The button and the views entry take the primary colour while a view is applied.
Item {
    id: actions

    readonly property bool selecting: SelectionBuyerCubit.state.selecting
    readonly property color viewTint: BuyerListDriver.viewApplied ? AppTheme.colors.primary
                                                          : AppTheme.colors.iconColor

    implicitWidth: Scaled.r(32)
    implicitHeight: Scaled.r(32)

    EffectToasts { target: MonitorSyncCubit; enabled: actions.visible }

    // Declared under the inbox, so that it runs on the inbox's sync holders.
    SyncGlobalDialog { id: syncGlobalDialog }

    Rectangle {
        objectName: "actionsChatButton"
        anchors.fill: parent
        radius: width / 2
        color: AppTheme.components.inputFill
        border.color: AppTheme.colors.dividerColor

        InboxGlyph {
            anchors.centerIn: parent
            kind: InboxGlyph.Dots
            size: Scaled.r(18)
            color: actions.viewTint
        }
        TapHandler { onTapped: menu.popup(actions, 0, actions.height) }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    Menu {
        id: menu
        objectName: "actionsChatMenu"
        width: Scaled.w(220)
        background: ActionsMenuBackground {}

        ActionsChatEntry {
            objectName: "actionsReadAll"
            text: actions.selecting ? qsTrId("inbox_cancel_read_all") : qsTrId("inbox_read_all")
            iconSource: ImagesPath.url("assets/images/bx_message-detail_uselected.svg")
            tint: actions.selecting ? AppTheme.colors.error : AppTheme.colors.iconColor
            onTriggered: if (BuyerListDriver.unreadPresent) SelectionBuyerCubit.setReadChatSelection(!actions.selecting)
        }
        ActionsChatEntry {
            objectName: "actionsSyncAll"
            text: qsTrId("inbox_sync_all")
            iconSource: ImagesPath.url("assets/svg/ic_sync_global.svg")
            onTriggered: if (MonitorSyncCubit.maySyncAll()) syncGlobalDialog.open()
        }
        ActionsChatEntry {
            objectName: "actionsViews"
            text: qsTrId("inbox_views")
            iconSource: ImagesPath.url("assets/svg/line_mobile.svg")
            tint: actions.viewTint
            textColor: BuyerListDriver.viewApplied ? AppTheme.colors.primary
                                                  : AppTheme.textTheme.bodyMedium.color
            onTriggered: {
                ChatActionCubit.changeChatActionTo(ChatActionCubit.FilterViews)
                ViewsMainCubit.load()
                ViewsUserCubit.load()
            }
        }
    }
}
