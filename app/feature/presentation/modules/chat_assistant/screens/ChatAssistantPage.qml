import QtQuick
import Pelnari.Core
import Pelnari.ChatAssistant

// The assistant module: the holders its screens share, made afresh each time the page is
// shown, and the phone or the wide screen.
Item {
    id: page
    objectName: "chatAssistantPage"

    ChatAssistantViewCubit { id: viewHolder; objectName: "chatAssistantViewHolder" }
    ChatAssistantsCubit { id: listHolder; objectName: "chatAssistantsHolder" }
    ChatAssistantDetailCubit { id: detailHolder; objectName: "chatAssistantDetailHolder" }
    DeleteChatAssistantCubit { id: deleteHolder; objectName: "deleteChatAssistantHolder" }
    Component.onCompleted: listHolder.getChatAssistants()

    Responsive {
        anchors.fill: parent
        mobile: Component { ChatAssistantMobileScreen {} }
        tablet: Component { ChatAssistantScreen {} }
    }
}
