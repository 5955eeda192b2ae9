import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The AI reply suggestions of one conversation, between its thread and its composer: the
// suggestions to send or to edit first, the failure with a reload, or, with the AI switched
// off, who switched it off and when. It shows only data held for `buyerId`; the host owns the
// open flag and does the sending, the editing and the minimising.
Item {
    id: panel
    objectName: "aiAssistContent"

    required property real buyerId
    property bool open: true

    signal selectRequested(string text)
    signal editRequested(string text)
    signal minimised()

    readonly property int shows: controls.panel
    readonly property bool narrow: LayoutScale.isMobile

    implicitHeight: shows === AIControls.DisabledNote ? note.implicitHeight + Scaled.h(12)
                  : shows === AIControls.Nothing ? 0
                  : card.implicitHeight
    height: implicitHeight
    clip: true

    AIControls {
        id: controls
        objectName: "aiPanelControls"
        buyerId: panel.buyerId
        open: panel.open
    }

    CustomText {
        id: note
        objectName: "aiDisabledNote"
        visible: panel.shows === AIControls.DisabledNote
        anchors.centerIn: parent
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        fontSize: panel.narrow ? Scaled.sp(10) : Scaled.sp(12)
        color: AppTheme.colors.hintColor
        wrapMode: panel.narrow ? Text.WordWrap : Text.NoWrap
        maxLines: panel.narrow ? 3 : 1
        text: controls.fillNote(qsTrId("ai_disabled_note"), controls.noteBy, controls.noteAt)
    }

    CardBackground {
        anchors.fill: card
        visible: card.visible
        radius: Scaled.r(12)
    }
    Column {
        id: card
        objectName: "aiAssistCard"
        visible: panel.shows === AIControls.Failed || panel.shows === AIControls.Suggestions
        width: parent.width
        topPadding: Scaled.h(8)
        bottomPadding: Scaled.h(8)

        AiAssistHeader {
            width: parent.width
            onMinimised: panel.minimised()
        }
        Column {
            objectName: "aiAssistFailure"
            visible: panel.shows === AIControls.Failed
            width: parent.width
            CustomText {
                objectName: "aiAssistFailureText"
                width: parent.width - Scaled.w(32)
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                maxLines: 1
                text: controls.failure
            }
            ReloadTextButton {
                objectName: "aiAssistReload"
                anchors.horizontalCenter: parent.horizontalCenter
                onReload: controls.reload()
            }
        }
        Repeater {
            model: controls.suggestions
            delegate: AIAssistItem {
                required property string modelData
                required property int index
                objectName: "aiAssistItem" + index
                width: parent ? parent.width : 0
                text: modelData
                onSendRequested: (text) => panel.selectRequested(text)
                onEditRequested: (text) => panel.editRequested(text)
            }
        }
    }
}
