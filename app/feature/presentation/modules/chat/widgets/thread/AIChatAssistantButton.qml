import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The AI switch of the active conversation in its header: an outlined button on desktop, a
// small chip on phones. Shown only for an open conversation that an AI template covers; it
// waits while the setting is saved or the conversation is still being chosen. A failed fetch
// or change of the setting is told as an error toast while this switch's layout is shown.
Item {
    id: button
    objectName: "aiChatAssistantButton"

    property real margin: 0
    property real leftMargin: margin
    property real rightMargin: margin
    readonly property bool shown: controls.switchShown
    readonly property bool narrow: LayoutScale.isMobile

    implicitWidth: shown ? frame.width + leftMargin + rightMargin : 0
    implicitHeight: shown ? frame.height : 0
    width: implicitWidth
    height: implicitHeight

    AIControls { id: controls; objectName: "aiSwitchControls"; followsActive: true }

    // Only the switch in the layout that is shown speaks: the header holds one per layout.
    EffectToasts { target: controls; enabled: button.visible }

    Rectangle {
        id: frame
        objectName: "aiSwitchFrame"
        visible: button.shown
        x: button.leftMargin
        anchors.verticalCenter: parent.verticalCenter
        width: row.implicitWidth + (button.narrow ? Scaled.w(12) : Scaled.w(20))
        height: button.narrow ? Scaled.h(24) : Scaled.h(34)
        radius: button.narrow ? height / 2 : Scaled.r(8)
        color: button.narrow ? AppTheme.colors.cardColor : "transparent"
        border.width: 1
        border.color: AppTheme.components.inputBorder.a > 0 ? AppTheme.components.inputBorder
                                                            : ColorConstants.colorPrimaryBorder

        Row {
            id: row
            anchors.centerIn: parent
            spacing: Scaled.w(4)
            TintedImage {
                anchors.verticalCenter: parent.verticalCenter
                width: button.narrow ? Scaled.r(14) : Scaled.r(18)
                height: width
                picture: ImagesPath.url("assets/svg/ic_ai_assistant_purple.svg")
                tint: controls.switchEnabled ? "transparent" : frame.border.color
            }
            CustomText {
                objectName: "aiSwitchLabel"
                anchors.verticalCenter: parent.verticalCenter
                fontSize: button.narrow ? Scaled.sp(10) : Scaled.sp(13)
                font.bold: true
                text: button.narrow ? (controls.aiOn ? qsTrId("ai_switch_disable") : qsTrId("ai_switch_enable"))
                                    : (controls.aiOn ? qsTrId("ai_switch_disable_wide")
                                                     : qsTrId("ai_switch_enable_wide"))
            }
        }
        TapHandler {
            objectName: "aiSwitchTap"
            enabled: controls.switchEnabled
            onTapped: controls.toggle()
        }
        HoverHandler {
            enabled: controls.switchEnabled
            cursorShape: Qt.PointingHandCursor
        }
    }
}
