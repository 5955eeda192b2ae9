import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// The greeting that fills the space of the conversation and its panel while none is open: a
// rounded card with the empty-chat picture, the title and the message, scrolling when the
// window is too low.
Item {
    id: idle

    property string title
    property string message

    Flickable {
        anchors.fill: parent
        anchors.margins: Scaled.r(16)
        contentHeight: Math.max(height, card.implicitHeight)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: CustomScrollbar {}

        Rectangle {
            id: card
            width: parent.width
            height: Math.max(parent.height, implicitHeight)
            implicitHeight: content.implicitHeight + 2 * Scaled.h(32)
            radius: Scaled.r(12)
            color: AppTheme.colors.cardColor

            Column {
                id: content
                anchors.centerIn: parent
                width: parent.width - 2 * Scaled.w(24)
                spacing: Scaled.h(12)

                TintedImage {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Scaled.r(160)
                    height: width
                    picture: ImagesPath.url("assets/svg/empty_chat.svg")
                }
                CustomText {
                    objectName: "idleChatTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: idle.title
                    fontSize: Scaled.sp(18)
                    font.weight: Font.DemiBold
                    color: AppTheme.textTheme.titleLarge.color
                }
                CustomText {
                    objectName: "idleChatMessage"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: idle.message
                    fontSize: Scaled.sp(14)
                    color: AppTheme.colors.hintColor
                }
            }
        }
    }
}
