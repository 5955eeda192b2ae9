import QtQuick
import Pelnari.Core
import Pelnari.ChatAssistant

// The phone preview chat as a page of its own, over the detail (asking with the stored
// assistant) or over the form (asking with the form, checked before each question).
Rectangle {
    id: page
    objectName: "simulateChatAssistantPage"

    property bool fromDetail: false
    property ChatAssistantDetailCubit detail: null
    property CollectionPromptsCubit form: null
    signal back()

    color: AppTheme.colors.scaffoldBackgroundColor

    AIMessagesCubit { id: aiMessages; objectName: "aiMessagesHolder" }

    SimulateChatAssistantScreen {
        anchors.fill: parent
        phone: true
        fromDetail: page.fromDetail
        messages: aiMessages
        form: page.form
        detail: page.detail
        onBack: page.back()
    }
}
