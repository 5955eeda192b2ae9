import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.ChatAssistant

// The wide assistant page: one panel that shows the list, the preview of one assistant or
// the form, as the view holder says. Each view brings its own header.
Item {
    id: screen
    objectName: "chatAssistantScreen"

    ChatAssistantSwitch { id: moves; view: ChatAssistantViewCubit }

    CardBackground {
        anchors.fill: parent
        anchors.margins: Scaled.r(12)
        radius: Scaled.r(16)

        Loader {
            objectName: "chatAssistantViewLoader"
            anchors.fill: parent
            anchors.margins: Scaled.r(20)
            sourceComponent: moves.inPreview ? previewView : moves.inForm ? formView : listView
        }
    }

    Component {
        id: listView
        ListChatAssistantScreen {}
    }
    Component {
        id: previewView
        ViewChatAssistantContent {}
    }
    Component {
        id: formView
        ChatAssistantFormView {}
    }
}
