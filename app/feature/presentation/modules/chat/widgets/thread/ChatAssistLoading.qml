import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// "Writing Suggestion..." with the AI badge rocking beside it, while a suggestion is asked
// for. The host sets the margins; the rocking stops with the pill.
Item {
    id: pill
    objectName: "chatAssistLoading"

    property real margin: 0
    readonly property real angle: motion.angle
    readonly property bool dark: AppTheme.dark

    implicitWidth: body.width + 2 * pill.margin
    implicitHeight: body.height + 2 * pill.margin

    ChatAssistMotion { id: motion }
    NumberAnimation {
        target: motion
        property: "elapsed"
        from: 0
        to: motion.cycleMs
        duration: motion.cycleMs
        loops: Animation.Infinite
        running: pill.visible
    }

    Rectangle {
        id: body
        x: pill.margin
        y: pill.margin
        width: row.implicitWidth
        height: row.implicitHeight
        radius: 20
        color: pill.dark ? Qt.rgba(36 / 255, 35 / 255, 35 / 255, 1) : AppTheme.palette.onFill
        layer.enabled: true

        Row {
            id: row
            CustomShimmer {
                anchors.verticalCenter: parent.verticalCenter
                width: label.implicitWidth + Scaled.w(18)
                height: label.implicitHeight
                baseColor: "transparent"
                CustomText {
                    id: label
                    objectName: "chatAssistLoadingText"
                    // Under the sweep, so that the light runs over the words.
                    z: -1
                    x: Scaled.w(12)
                    maxLines: 1
                    elide: Text.ElideRight
                    fontSize: Scaled.sp(12)
                    color: ColorConstants.colorPrimaryGreyText
                    text: qsTrId("assistant_writing_suggestion") + "..."
                }
            }
            Rectangle {
                objectName: "chatAssistLoadingBadge"
                width: icon.width + 12
                height: width
                radius: 20
                rotation: pill.angle
                color: pill.dark ? Qt.rgba(27 / 255, 27 / 255, 30 / 255, 1) : AppTheme.palette.onFill
                Image {
                    id: icon
                    objectName: "chatAssistLoadingIcon"
                    anchors.centerIn: parent
                    width: LayoutScale.isMobile ? 18 : 20
                    height: width
                    sourceSize.width: width
                    sourceSize.height: height
                    source: ImagesPath.url("assets/svg/ic_ai_assistant_purple.svg")
                }
            }
        }
    }
}
