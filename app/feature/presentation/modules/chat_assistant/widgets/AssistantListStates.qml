import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.ChatAssistant

// What the assistant list shows in place of its rows: the failure with a reload, or the empty
// block, each filling the item.
Item {
    id: states

    required property ChatAssistantTable table
    required property ChatAssistantsCubit list
    property real fontSize: Scaled.sp(16)

    AppContentError {
        objectName: "chatAssistantError"
        anchors.fill: parent
        visible: states.table.showsError
        image: ImagesPath.url("assets/svg/img_null_reply.svg")
        fontSize: states.fontSize
        message: states.list.state.messageError
        enableReload: true
        onReload: states.list.getChatAssistants(true)
    }
    AppContentEmpty {
        objectName: "chatAssistantEmpty"
        anchors.fill: parent
        visible: states.table.showsEmpty
        image: ImagesPath.url("assets/svg/img_null_reply.svg")
        fontSize: states.fontSize
        text: qsTrId("assistant_empty")
    }
}
