import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The bar of a phone page over the assistant screens: a close button and a title, with room
// at the right end for the page's own action (declared inside; the title stops before it).
Item {
    id: bar

    property string title: qsTrId("menu_ai_chat_assistant")
    property alias closeName: backButton.objectName
    property alias titleName: titleText.objectName
    property Item action: null

    signal back()

    width: parent ? parent.width : 0
    height: Scaled.h(52)

    SquareIconButton {
        id: backButton
        objectName: "chatAssistantMobileBack"
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(8)
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.r(32)
        height: Scaled.r(32)
        radius: Scaled.r(8)
        color: "transparent"
        iconSize: Scaled.r(18)
        icon: ImagesPath.url("assets/svg/ic_close.svg")
        onTap: bar.back()
    }
    CustomText {
        id: titleText
        anchors.left: backButton.right
        anchors.leftMargin: Scaled.w(8)
        anchors.right: bar.action ? bar.action.left : undefined
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        fontSize: Scaled.sp(16)
        font.weight: Font.Bold
    }
}
