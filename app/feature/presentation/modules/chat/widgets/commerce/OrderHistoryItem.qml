import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// One step of an order's status history: its badge (orange once reached, grey while ahead),
// the line to the next step, its label, when it was reached and by whom.
Item {
    id: step

    required property var modelData
    required property int index

    readonly property bool phone: LayoutScale.isMobile
    readonly property bool reached: modelData.reached
    readonly property color tone: reached ? AppTheme.colors.primary : AppTheme.palette.pendingLine
    readonly property real badge: (phone ? Scaled.r(12) : Scaled.r(20)) + 2 * Scaled.r(6)

    objectName: "orderHistoryItem" + index
    implicitWidth: phone ? Scaled.w(80) : Scaled.w(100) + Scaled.w(8)
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: Scaled.h(4)

        Item {
            width: parent.width
            height: step.badge
            Rectangle {
                id: badge
                width: step.badge
                height: width
                radius: width / 2
                color: step.tone
                TintedImage {
                    anchors.centerIn: parent
                    width: step.phone ? Scaled.r(12) : Scaled.r(20)
                    height: width
                    picture: ImagesPath.url(step.modelData.icon)
                }
            }
            Rectangle {
                objectName: "orderHistoryConnector"
                visible: !step.modelData.last
                anchors.left: badge.right
                anchors.verticalCenter: badge.verticalCenter
                width: step.phone ? step.width - badge.width : Scaled.w(100) - badge.width + Scaled.w(8)
                height: 2
                color: step.tone
            }
        }
        CustomText {
            objectName: "orderHistoryLabel"
            width: step.phone ? step.width : Scaled.w(100)
            text: step.modelData.labelId !== "" ? qsTrId(step.modelData.labelId) : ""
            fontSize: Scaled.sp(12)
            font.weight: Font.Bold
            color: step.reached ? AppTheme.textTheme.bodyMedium.color : AppTheme.palette.pendingGrey
        }
        CustomText {
            width: step.phone ? step.width : Scaled.w(100)
            text: step.modelData.time
            fontSize: Scaled.sp(10)
            color: AppTheme.colors.hintColor
        }
        CustomText {
            id: name
            width: step.phone ? step.width : Scaled.w(100)
            text: step.modelData.name
            maxLines: 1
            fontSize: Scaled.sp(10)
            color: AppTheme.colors.hintColor
            ToolTip.visible: !step.phone && nameHover.hovered && name.truncated
            ToolTip.text: step.modelData.name
            HoverHandler { id: nameHover }
        }
    }
}
