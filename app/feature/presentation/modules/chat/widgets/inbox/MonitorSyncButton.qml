import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// Shows that a sync of all stores runs: a light-orange round badge with a turning sync sign,
// whose tap explains it. It takes no space otherwise. While it exists the status is asked
// again 60 s after each answer; the host gives the badge's size and outer margin.
Item {
    id: button
    objectName: "monitorSyncButton"

    property real badgeHeight: Scaled.r(40)
    property real badgeWidth: Scaled.r(40)
    property real margin: 0
    readonly property bool running: MonitorSyncCubit.state.running

    visible: running
    implicitWidth: running ? badgeWidth + 2 * margin : 0
    implicitHeight: running ? badgeHeight + 2 * margin : 0

    Component.onCompleted: MonitorSyncCubit.startWatching()
    Component.onDestruction: MonitorSyncCubit.stopWatching()

    Rectangle {
        id: badge
        objectName: "monitorSyncBadge"
        x: button.margin
        y: button.margin
        width: button.badgeWidth
        height: button.badgeHeight
        radius: Math.min(width, height) / 2
        color: AppTheme.palette.primarySoft

        TintedImage {
            objectName: "monitorSyncSign"
            anchors.centerIn: parent
            width: parent.width * 0.55
            height: parent.height * 0.55
            picture: ImagesPath.url("assets/svg/ic_sync.svg")
            tint: AppTheme.colors.primary
            RotationAnimation on rotation {
                running: button.running
                loops: Animation.Infinite
                from: 0
                to: 360
                duration: 1400
            }
        }
        TapHandler { onTapped: tip.open() }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    Popup {
        id: tip
        objectName: "monitorSyncTip"
        y: button.height + Scaled.h(6)
        x: Math.min(0, button.width - width)
        padding: Scaled.r(8)
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        background: Rectangle {
            radius: Scaled.r(4)
            color: AppTheme.components.dialogBackground
            border.color: AppTheme.colors.dividerColor
        }
        CustomText {
            objectName: "monitorSyncTipText"
            text: qsTrId("inbox_sync_all_running")
            fontSize: Scaled.sp(12)
            color: AppTheme.textTheme.bodyMedium.color
        }
    }
}
