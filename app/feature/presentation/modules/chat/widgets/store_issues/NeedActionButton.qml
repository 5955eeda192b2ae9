import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// An outlined button with a red label and a pulsing dot on its top-left corner, inside the
// given margin. Without `tappable` it only dresses a menu's trigger.
Item {
    id: button

    property real buttonHeight: Scaled.h(26)
    property real buttonWidth: Scaled.w(150)
    property real margin: 0
    property string label: ""
    property bool tappable: true

    signal tap()

    implicitWidth: buttonWidth + 2 * margin
    implicitHeight: buttonHeight + 2 * margin

    Rectangle {
        id: frame
        objectName: "needActionFrame"
        x: button.margin
        y: button.margin
        width: button.buttonWidth
        height: button.buttonHeight
        radius: Scaled.r(6)
        color: AppTheme.colors.cardColor
        border.color: AppTheme.colors.error

        CustomText {
            objectName: "needActionLabel"
            anchors.fill: parent
            anchors.leftMargin: Scaled.w(6)
            anchors.rightMargin: Scaled.w(6)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: button.label
            fontSize: Scaled.sp(12)
            font.weight: Font.DemiBold
            color: AppTheme.colors.error
            // Long counts and English texts shrink rather than lose their end.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Scaled.sp(9)
            elide: Text.ElideRight
            maxLines: 1
        }

        TapHandler {
            enabled: button.tappable
            onTapped: button.tap()
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    // The attention ping, 12 units out from the corner each way. It grows in a few steps, then
    // rests, and stands still while it or its window is off the screen: without a graphics
    // card each step redraws the whole window in software.
    Item {
        id: ping
        objectName: "needActionPing"
        x: frame.x - Scaled.r(12)
        y: frame.y - Scaled.r(12)
        width: Scaled.r(24)
        height: width

        readonly property int steps: 6
        property int step: 0
        readonly property real grown: step / steps
        readonly property bool onScreen: visible && Window.visibility !== Window.Hidden
                                         && Window.visibility !== Window.Minimized

        // A step every 150 ms grows the ring over 900 ms; the rest fills the 2 s loop.
        Timer {
            interval: ping.step === ping.steps ? 1100 : 150
            repeat: true
            running: ping.onScreen
            onTriggered: ping.step = (ping.step + 1) % (ping.steps + 1)
        }

        Rectangle {
            objectName: "needActionRing"
            anchors.centerIn: parent
            width: parent.width
            height: width
            radius: width / 2
            color: AppTheme.colors.error
            scale: 0.3 + 0.7 * ping.grown
            opacity: 0.6 * (1 - ping.grown)
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.33
            height: width
            radius: width / 2
            color: AppTheme.colors.error
        }
    }
}
