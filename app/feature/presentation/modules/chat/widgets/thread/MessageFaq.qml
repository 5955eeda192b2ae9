import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Stands for a marketplace FAQ message, which the API does not deliver: a card saying so.
Rectangle {
    id: faq
    objectName: "messageFaq"

    // The room the bubble gives it.
    property real maxWidth: Scaled.w(300)

    implicitWidth: Math.min(maxWidth, Scaled.w(300))
    implicitHeight: Math.max(tile.height, notice.implicitHeight) + 2 * Scaled.h(8)
    radius: Scaled.r(10)
    color: AppTheme.colors.cardColor

    Rectangle {
        id: tile
        x: Scaled.w(8)
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.r(74)
        height: Scaled.r(74)
        color: AppTheme.colors.surfaceContainer
        border.color: AppTheme.palette.softBorder
        border.width: 1

        AssetIcon {
            anchors.centerIn: parent
            size: Scaled.r(36)
            asset: "assets/svg/ic_question_answer.svg"
            tint: AppTheme.palette.iconGrey
        }
    }
    CustomText {
        id: notice
        objectName: "messageFaqText"
        anchors.left: tile.right
        anchors.leftMargin: Scaled.w(8)
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(8)
        anchors.verticalCenter: parent.verticalCenter
        fontSize: Scaled.sp(12)
        wrapMode: Text.Wrap
        maxLines: 5
        text: qsTrId("thread_faq_notice")
    }
}
