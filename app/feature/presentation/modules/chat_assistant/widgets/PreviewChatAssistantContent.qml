import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.ChatAssistant

// The wide preview panel: "Preview" over a phone frame in which the seller chats with the
// assistant as a buyer would.
Item {
    id: panel
    objectName: "previewChatAssistantContent"

    required property AIMessagesCubit messages
    property CollectionPromptsCubit form: null
    property ChatAssistantDetailCubit detail: null

    CustomText {
        id: title
        text: qsTrId("assistant_preview")
        fontSize: Scaled.sp(20)
        font.weight: Font.Bold
    }
    Rectangle {
        id: frame
        objectName: "previewPhoneFrame"
        anchors.top: title.bottom
        anchors.topMargin: Scaled.h(12)
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(Scaled.w(360), panel.width)
        radius: Scaled.r(16)
        clip: true
        color: AppTheme.colors.scaffoldBackgroundColor
        border.width: AppTheme.dark ? 0 : 1
        border.color: AppTheme.components.inputEnabledBorder

        StatusBarMobileHeader {
            id: statusBar
            x: Scaled.r(8)
            y: Scaled.r(4)
            width: frame.width - 2 * x
        }
        SimulateChatAssistantScreen {
            anchors.top: statusBar.bottom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Scaled.r(4)
            x: 1
            width: frame.width - 2
            messages: panel.messages
            form: panel.form
            view: ChatAssistantViewCubit
            detail: panel.detail
        }
    }
}
