import QtQuick
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets

// The layer of the plain Toast: a black box in the middle of the window, shown at 70 %
// opacity for two seconds, then faded out over one. The first toast lifts the box into the
// window's overlay, above dialogs and sheets. Pointer input passes through.
Item {
    id: host

    Rectangle {
        id: box
        objectName: "plainToast"

        readonly property real sideMargin: Scaled.w(20)
        readonly property real sidePadding: Scaled.w(16)
        readonly property real verticalPadding: Scaled.h(10)

        visible: Toast.inserted
        color: AppTheme.palette.mediaBackdrop
        radius: Scaled.r(10)
        width: Math.min(label.implicitWidth + 2 * sidePadding, host.width - 2 * sideMargin)
        height: label.implicitHeight + 2 * verticalPadding
        anchors.centerIn: parent

        Text {
            id: label
            objectName: "plainToastText"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, host.width - 2 * (box.sideMargin + box.sidePadding))
            text: Toast.message
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: AppTheme.palette.onFill
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(12)
        }
    }

    SequentialAnimation {
        id: fade
        PropertyAction { target: box; property: "opacity"; value: Toast.startOpacity }
        PauseAnimation { duration: Toast.displayMs }
        NumberAnimation {
            target: box; property: "opacity"; to: 0
            duration: Toast.fadeMs; easing.type: Easing.Linear
        }
    }

    function lift() {
        const overlay = T.Overlay.overlay
        if (overlay && box.parent !== overlay) {
            box.parent = overlay
            // Above every popup and its dim in the overlay.
            box.z = 1000000
        }
    }

    Connections {
        target: Toast
        function onChanged() {
            if (!Toast.inserted) {
                fade.stop()
                return
            }
            host.lift()
            fade.restart()
        }
    }
}
