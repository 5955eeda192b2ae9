import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The title row of the conversation list: "Chats" and the inbox's actions menu.
Item {
    id: field

    implicitHeight: Scaled.h(36)

    CustomText {
        objectName: "chatActionTitle"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("home_chats")
        fontSize: Scaled.sp(20)
        font.weight: Font.Bold
        color: AppTheme.textTheme.titleLarge.color
    }
    ActionsChatButton {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }
}
