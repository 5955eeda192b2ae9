import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.ChatAssistant

// The wide add and edit view: the form's header with its way back. Back from an edit
// returns to the preview of the assistant edited, from an add to the list.
Item {
    id: form
    objectName: "chatAssistantFormView"

    ChatAssistantSwitch {
        id: moves
        view: ChatAssistantViewCubit
        detail: ChatAssistantDetailCubit
        list: ChatAssistantsCubit
    }

    Item {
        width: parent.width
        height: Scaled.h(40)
        CustomText {
            objectName: "chatAssistantFormTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("menu_ai_chat_assistant")
            fontSize: Scaled.sp(20)
            font.weight: Font.Bold
        }
        CustomButton {
            objectName: "chatAssistantFormBack"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.w(100)
            height: Scaled.h(36)
            buttonType: CustomButton.Outline
            title: qsTrId("kit_return")
            onTap: moves.cancelForm()
        }
    }
}
