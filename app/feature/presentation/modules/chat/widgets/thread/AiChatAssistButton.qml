import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The round AI button at the bottom right of the thread: shown while the AI is on, the
// suggestions panel is minimised and it has suggestions or a failure to show; a tap reopens it.
// While the suggestions are being written, the writing pill stands in its place.
Item {
    id: button
    objectName: "aiChatAssistButton"

    required property real buyerId
    property bool open: true
    property real margin: 0

    signal opened()

    implicitWidth: controls.writingShown ? writing.implicitWidth
                   : controls.offerShown ? round.width + 2 * margin : 0
    implicitHeight: controls.writingShown ? writing.implicitHeight
                    : controls.offerShown ? round.height + 2 * margin : 0
    width: implicitWidth
    height: implicitHeight

    AIControls {
        id: controls
        objectName: "aiOfferControls"
        buyerId: button.buyerId
        open: button.open
    }

    ChatAssistLoading {
        id: writing
        visible: controls.writingShown
        margin: button.margin
    }
    Rectangle {
        id: round
        objectName: "aiOfferButton"
        visible: controls.offerShown && !controls.writingShown
        x: button.margin
        y: button.margin
        width: Scaled.r(44)
        height: width
        radius: width / 2
        color: AppTheme.palette.assistButton
        border.width: 1
        border.color: ColorConstants.colorPrimaryBorder
        AssetIcon {
            anchors.centerIn: parent
            size: Scaled.r(22)
            asset: "assets/svg/ic_ai_assistant_purple.svg"
        }
        TapHandler { onTapped: button.opened() }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }
}
