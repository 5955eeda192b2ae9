pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.ChatAssistant

// The phone assistant screen: the cards with "Add New" floating over them; an assistant
// opens as a page of its own over the list, and so does the form. The wide view is left as
// it was, for when the window grows again.
Item {
    id: screen
    objectName: "chatAssistantMobileScreen"

    readonly property ChatAssistantsCubit list: ChatAssistantsCubit
    readonly property ChatAssistantDetailCubit detail: ChatAssistantDetailCubit
    // 0 the list, 1 one assistant, 2 the form.
    property int shownPage: 0
    // Where the form returns to: the list or the assistant it edits.
    property int formFrom: 0
    // The preview chat over the detail (1) or the form (2); 0 none.
    property int previewFrom: 0
    // The open form's model, which the preview over it asks with.
    property CollectionPromptsCubit formPrompts: null

    ChatAssistantTable {
        id: assistantTable
        objectName: "chatAssistantTable"
        list: screen.list
        deletes: DeleteChatAssistantCubit
    }
    EffectToasts { target: assistantTable }
    ChatAssistantSwitch {
        id: moves
        detail: screen.detail
        list: screen.list
    }
    // The question lives with the screen, not with the card, which a change may replace.
    function askDelete(id: var, title: string) {
        Confirmation.showDelete(qsTrId("assistant_delete_question").arg(title),
                                () => assistantTable.remove([id]))
    }
    function openAssistant(id: int) {
        screen.detail.getChatAssistantDetail(id)
        screen.shownPage = 1
    }

    Rectangle {
        anchors.fill: parent
        visible: screen.shownPage === 0
        color: AppTheme.colors.primaryContainer

        Item {
            id: titleBar
            width: parent.width
            height: Scaled.h(52)
            CustomText {
                objectName: "chatAssistantMobileTitle"
                anchors.verticalCenter: parent.verticalCenter
                x: Scaled.w(16)
                text: qsTrId("menu_ai_chat_assistant")
                fontSize: Scaled.sp(16)
                font.weight: Font.Bold
            }
        }

        Column {
            objectName: "chatAssistantMobileLoading"
            anchors.top: titleBar.bottom
            x: Scaled.w(16)
            width: parent.width - 2 * x
            spacing: Scaled.h(12)
            visible: assistantTable.firstLoading
            Repeater {
                model: 2
                CustomShimmer { width: parent.width; height: Scaled.h(150); radius: Scaled.r(12) }
            }
        }
        AssistantListStates {
            anchors.top: titleBar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            table: assistantTable
            list: screen.list
            fontSize: Scaled.sp(12)
        }
        ListView {
            id: cards
            objectName: "chatAssistantCards"
            anchors.top: titleBar.bottom
            anchors.bottom: parent.bottom
            x: Scaled.w(16)
            width: parent.width - 2 * x
            visible: !assistantTable.firstLoading && !assistantTable.showsError && !assistantTable.showsEmpty
            clip: true
            spacing: Scaled.h(12)
            model: assistantTable.model
            ScrollBar.vertical: CustomScrollbar {}
            onAtYEndChanged: if (atYEnd && !screen.list.state.loading && !screen.list.state.isLastPage)
                                 screen.list.getChatAssistants()
            delegate: ChatAssistantItem {
                width: cards.width
                table: assistantTable
                onOpened: id => screen.openAssistant(id)
                onDeleteRequested: (id, title) => screen.askDelete(id, title)
            }
            // Room for the floating button below the last card.
            bottomMargin: Scaled.h(120)
        }
        // Pulled down past its top: the first page is read again.
        PullToRefresh {
            objectName: "chatAssistantCardsPull"
            flickable: cards
            busy: screen.list.state.loading
            onRefreshRequested: screen.list.getChatAssistants(true)
        }
        CustomButton {
            objectName: "chatAssistantAddButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Scaled.h(24)
            visible: assistantTable.canWrite
            width: Scaled.w(160)
            height: Scaled.h(38)
            title: qsTrId("assistant_add_new")
            prefixIcon: ImagesPath.url("assets/svg/add_attach_mobile.svg")
            onTap: {
                screen.formFrom = 0
                screen.shownPage = 2
            }
        }
    }

    ViewChatAssistantMobileScreen {
        anchors.fill: parent
        visible: screen.shownPage === 1
        detail: screen.detail
        shown: moves.shown
        canEdit: assistantTable.canWrite
        onBack: screen.shownPage = 0
        onEditRequested: {
            screen.formFrom = 1
            screen.shownPage = 2
        }
        onPreviewRequested: screen.previewFrom = 1
    }

    // A fresh form each time it opens.
    Repeater {
        id: formPage
        model: screen.shownPage === 2 ? 1 : 0
        delegate: ChatAssistantFormPage {
            id: openForm
            width: screen.width
            height: screen.height
            editing: screen.formFrom === 1
            guardsBack: screen.previewFrom === 0
            list: screen.list
            detail: screen.detail
            onBack: screen.shownPage = screen.formFrom
            onSavedAssistant: isNew => screen.shownPage = isNew ? 0 : 1
            onPreviewRequested: screen.previewFrom = 2
            Component.onCompleted: screen.formPrompts = openForm.prompts
        }
    }

    // A fresh conversation each time it opens.
    Repeater {
        model: screen.previewFrom !== 0 ? 1 : 0
        delegate: SimulateChatAssistantPage {
            width: screen.width
            height: screen.height
            fromDetail: screen.previewFrom === 1
            detail: screen.detail
            form: screen.previewFrom === 2 ? screen.formPrompts : null
            onBack: screen.previewFrom = 0
        }
    }
}
