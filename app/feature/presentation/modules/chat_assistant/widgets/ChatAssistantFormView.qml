pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.ChatAssistant

// The wide add and edit view: the form on the left half under its header (title, Back,
// Save), the preview chat of the configuration being edited on the right. A save shows the
// saved assistant's preview; a confirmed Back returns to the edited assistant's preview, or
// to the list.
Item {
    id: formView
    objectName: "chatAssistantFormView"

    // The sections are made once the form model has its starting values.
    property bool started: false

    ChatAssistantSwitch {
        id: moves
        view: ChatAssistantViewCubit
        detail: ChatAssistantDetailCubit
        list: ChatAssistantsCubit
    }
    CollectionPromptsCubit { id: prompts; objectName: "collectionPromptsHolder" }
    ChatChannelsCubit { id: channels }
    AddChatAssistantCubit { id: adds; objectName: "addChatAssistantHolder" }
    UpdateChatAssistantCubit { id: updates; objectName: "updateChatAssistantHolder" }
    AIMessagesCubit { id: aiMessages; objectName: "aiMessagesHolder" }
    AssistantFormSave {
        id: formSave
        objectName: "assistantFormSave"
        form: prompts
        adds: adds
        updates: updates
        moves: moves
    }
    EffectToasts { target: prompts }
    EffectToasts { target: formSave }
    // The form model is filled before the sections read their starting values.
    Component.onCompleted: {
        formSave.startFromView(ChatAssistantViewCubit)
        formView.started = true
    }

    function askCancel() {
        Confirmation.show(formSave.cancelQuestion, () => moves.cancelForm(),
                          { titleSubmit: qsTrId("kit_yes"), titleCancel: qsTrId("assistant_no") })
    }

    PanelHeader {
        id: header
        width: parent.width
        title: formSave.title
        titleName: "chatAssistantFormTitle"
        FormButtons {
            cancelName: "chatAssistantFormBack"
            saveName: "chatAssistantFormSave"
            buttonWidth: Scaled.w(100)
            buttonHeight: Scaled.h(36)
            cancelTitle: qsTrId("assistant_form_back")
            saveTitle: qsTrId("assistant_form_save")
            saveLoading: formSave.saving
            onCancel: formView.askCancel()
            onSave: formSave.save()
        }
    }

    Flickable {
        id: formPane
        objectName: "chatAssistantFormScroll"
        anchors.top: header.bottom
        anchors.topMargin: Scaled.h(16)
        anchors.bottom: parent.bottom
        width: parent.width / 2
        clip: true
        contentHeight: body.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: CustomScrollbar {}
        Column {
            id: body
            width: formPane.width - Scaled.w(20)
            Repeater {
                model: formView.started ? 1 : 0
                delegate: AddChatAssistantContent {
                    width: body.width
                    form: prompts
                    saver: formSave
                }
            }
        }
    }
    Rectangle {
        id: divider
        anchors.left: formPane.right
        anchors.top: formPane.top
        anchors.bottom: parent.bottom
        width: 1
        color: AppTheme.colors.dividerColor
    }
    PreviewChatAssistantContent {
        anchors.left: divider.right
        anchors.leftMargin: Scaled.w(20)
        anchors.right: parent.right
        anchors.top: formPane.top
        anchors.bottom: parent.bottom
        messages: aiMessages
        form: prompts
        detail: ChatAssistantDetailCubit
    }
}
