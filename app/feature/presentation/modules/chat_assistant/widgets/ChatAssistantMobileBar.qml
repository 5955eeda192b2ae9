import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The bar of a phone page over the assistant list: a way back and the module's title.
Item {
    id: bar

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
        anchors.left: backButton.right
        anchors.leftMargin: Scaled.w(8)
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("menu_ai_chat_assistant")
        fontSize: Scaled.sp(16)
        font.weight: Font.Bold
    }
}
