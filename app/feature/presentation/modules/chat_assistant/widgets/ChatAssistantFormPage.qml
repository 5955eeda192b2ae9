pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.ChatAssistant

// The phone add and edit page over the assistant list: a bar with the way back (after a
// confirmation), the title and "Preview", then the form with Save at its end. Made afresh
// each time it opens; `editing` takes the loaded assistant. While `guardsBack`, the system back
// action asks the same question as the back arrow, wherever the keyboard focus is (a tap beside
// the bar's buttons hands it to the home frame): the page never closes by it alone.
Rectangle {
    id: page
    objectName: "chatAssistantFormPage"

    property bool editing: false
    // The sections are made once the form model has its starting values.
    property bool started: false
    // Off while a page above this one (the preview) takes the back action.
    property bool guardsBack: true
    required property ChatAssistantsCubit list
    required property ChatAssistantDetailCubit detail
    // Back with no result, or after a save.
    signal back()
    signal savedAssistant(bool isNew)
    signal previewRequested()

    color: AppTheme.colors.scaffoldBackgroundColor

    // A window shortcut, not a key handler: it is heard before the focused item.
    Shortcut {
        sequence: "Back"
        enabled: page.guardsBack
        onActivated: page.askCancel()
    }

    readonly property alias prompts: prompts
    CollectionPromptsCubit { id: prompts; objectName: "collectionPromptsHolder" }
    ChatChannelsCubit { id: channels }
    AddChatAssistantCubit { id: adds; objectName: "addChatAssistantHolder" }
    UpdateChatAssistantCubit { id: updates; objectName: "updateChatAssistantHolder" }
    AssistantFormSave {
        id: formSave
        objectName: "assistantFormSave"
        form: prompts
        adds: adds
        updates: updates
        list: page.list
        detail: page.detail
        onSaved: (detail, isNew) => page.savedAssistant(isNew)
    }
    EffectToasts { target: prompts }
    EffectToasts { target: formSave }
    Component.onCompleted: {
        if (editing)
            formSave.startFromDetail(page.detail)
        else
            formSave.startNew()
        page.started = true
        // Keys go to the page, not to the list below it (once it is in the window).
        Qt.callLater(page.forceActiveFocus)
    }

    function askCancel() {
        Confirmation.show(formSave.cancelQuestion, () => closing.start(),
                          { titleSubmit: qsTrId("kit_yes"), titleCancel: qsTrId("assistant_no") })
    }
    // The page closes a moment after the question has gone.
    Timer { id: closing; interval: 500; onTriggered: page.back() }

    ChatAssistantMobileBar {
        id: bar
        width: page.width
        closeName: "chatAssistantFormMobileBack"
        titleName: "chatAssistantFormTitle"
        title: formSave.title
        previewName: "chatAssistantFormPreview"
        previewShown: true
        onBack: page.askCancel()
        onPreviewTapped: if (prompts.validateForm()) page.previewRequested()
    }
    Flickable {
        id: scroller
        objectName: "chatAssistantFormScroll"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: page.width
        clip: true
        // Clear of the home frame's bottom bar.
        contentHeight: column.height + Scaled.h(96)
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: CustomScrollbar {}
        Column {
            id: column
            x: Scaled.w(16)
            width: scroller.width - 2 * x
            spacing: Scaled.h(16)
            Repeater {
                model: page.started ? 1 : 0
                delegate: AddChatAssistantContent {
                    width: column.width
                    form: prompts
                    saver: formSave
                }
            }
            CustomButton {
                objectName: "chatAssistantFormSave"
                width: column.width
                height: Scaled.h(44)
                title: qsTrId("assistant_form_save")
                isLoading: formSave.saving
                onTap: formSave.save()
            }
        }
    }
}
