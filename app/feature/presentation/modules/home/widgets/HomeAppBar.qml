import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The phone inbox's app bar, 40 high: a notes symbol that opens the user drawer, "Chats",
// the running sync of all stores and the inbox's actions menu. A failed sync of all stores
// is reported here.
Item {
    id: bar
    objectName: "homeAppBar"

    signal menuRequested()

    implicitHeight: Scaled.h(40)

    EffectToasts { target: SyncGlobalCubit }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(8)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.w(4)

        MonitorSyncButton {
            objectName: "appBarMonitorSync"
            anchors.verticalCenter: parent.verticalCenter
            badgeWidth: Scaled.r(26)
            badgeHeight: Scaled.r(26)
        }
        ActionsChatButton {
            objectName: "appBarActions"
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Column {
        id: notes
        objectName: "homeAppBarMenu"
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(16)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.r(4)
        Repeater {
            model: 3
            Rectangle {
                width: Scaled.r(20)
                height: Scaled.r(2)
                radius: 1
                color: AppTheme.colors.iconColor
            }
        }
        TapHandler { onTapped: { bar.forceActiveFocus(); bar.menuRequested() } }
    }
    CustomText {
        anchors.left: notes.right
        anchors.leftMargin: Scaled.w(16)
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("home_chats")
        fontSize: Scaled.sp(22)
        font.weight: Font.Bold
        color: AppTheme.textTheme.headlineSmall.color
    }
}
