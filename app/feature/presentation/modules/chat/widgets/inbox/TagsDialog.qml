pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The tag list of one conversation: a pick gives the conversation that tag; it opens at the top. Admins add a tag
// and edit or delete custom ones from here; the forms open through the tag panel, which this
// dialog leaves first. Only its close icon and a pick close it. Reads the chat page's tag
// holders and the inbox list, and owns none. `currentTagId`: -1 for none. `tagChosen(null)`
// asks for no tag (the current tag was deleted); the dialog then stays open.
ModalPopup {
    id: dialog
    objectName: "tagsDialog"

    property real currentTagId: -1
    readonly property bool admin: TagRules.admin
    readonly property tagsState tags: TagsCubit.state
    readonly property bool working: TagCubit.state.kind === dialog.loadingKind
    // TagState's kinds and FunctionEnum's delete as QML reads them.
    readonly property int loadingKind: 1
    readonly property int successKind: 2
    readonly property int failedKind: 3
    readonly property int deleteOperation: 2

    signal tagChosen(var tagId)

    function choose(tagId) {
        dialog.tagChosen(tagId)
        if (tagId !== null)
            dialog.close()
    }
    function askDelete(row) {
        Confirmation.show(qsTrId("tags_delete_question").arg(row.tagName ?? ""),
                          () => dialog.removeTag(row), { titleSubmit: qsTrId("kit_delete") })
    }
    // The holder is looked up from the dialog: the question's answer runs outside it.
    function removeTag(row) {
        TagCubit.remove(row)
    }

    width: mobile ? LayoutScale.windowWidth - 2 * Scaled.w(16)
                  : Math.max(LayoutScale.windowWidth * 0.25, Math.min(Scaled.w(300), LayoutScale.windowWidth))
    height: mobile ? LayoutScale.windowHeight * 0.6 : LayoutScale.windowHeight * 0.5

    onAboutToShow: list.positionViewAtBeginning()

    EffectToasts { target: TagCubit; enabled: dialog.visible }
    Connections {
        target: TagCubit
        enabled: dialog.visible
        function onStateChanged() {
            const state = TagCubit.state
            if (state.kind === dialog.successKind && state.operation === dialog.deleteOperation) {
                TagsCubit.reload()
                const deletedId = state.tag.tagId ?? -1
                BuyersCubit.removeTagInBuyers(deletedId)
                if (dialog.currentTagId >= 0 && deletedId === dialog.currentTagId)
                    dialog.choose(null)
            }
        }
    }

    Rectangle {
        id: body
        anchors.fill: parent
        radius: Scaled.r(16)
        clip: true
        color: dialog.mobile ? AppTheme.components.bottomSheetBackground
                             : AppTheme.components.dialogBackground

        DialogHeader {
            id: header
            objectName: "tagsDialogHeader"
            width: parent.width
            title: qsTrId("tags_title")
            onCloseClicked: {
                dialog.close()
                TagActionCubit.closeTags()
            }
        }

        TagsLoading {
            anchors.top: header.bottom
            width: parent.width
            visible: dialog.tags.loading
        }

        CustomText {
            objectName: "tagsEmpty"
            anchors.centerIn: list
            visible: dialog.tags.empty
            text: qsTrId("tags_empty")
            color: AppTheme.colors.hintColor
        }

        ListView {
            id: list
            objectName: "tagsList"
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            visible: !dialog.tags.loading
            model: dialog.tags.rows
            boundsBehavior: Flickable.DragOverBounds
            // The last rows scroll clear of the add button.
            bottomMargin: dialog.admin ? Scaled.r(64) : 0
            ScrollBar.vertical: CustomScrollbar {}
            // The next page once the end is reached, unless the last one came back empty.
            onAtYEndChanged: {
                if (atYEnd && contentHeight > height && !dialog.tags.isLastPage)
                    TagsCubit.loadNextPage()
            }

            delegate: TagItem {
                required property int index
                objectName: "tagItem" + index
                width: list.width
                selectedTagId: dialog.currentTagId
                admin: dialog.admin
                onPicked: (tagId) => dialog.choose(tagId)
                onEditRequested: (row) => {
                    dialog.close()
                    TagActionCubit.showEditTagOf(row)
                }
                onDeleteRequested: (row) => dialog.askDelete(row)
            }
        }
        // A pull down past the top starts the list again.
        PullToRefresh {
            objectName: "tagsListPull"
            flickable: list
            busy: dialog.tags.loading
            onRefreshRequested: TagsCubit.reload()
        }

        Rectangle {
            objectName: "tagsAddButton"
            visible: dialog.admin
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Scaled.r(16)
            width: Scaled.r(40)
            height: width
            radius: width / 2
            color: AppTheme.colors.primary
            Rectangle { anchors.centerIn: parent; width: parent.width * 0.45; height: 2; color: AppTheme.palette.onFill }
            Rectangle { anchors.centerIn: parent; width: 2; height: parent.width * 0.45; color: AppTheme.palette.onFill }
            // Takes the press, so the row beneath is not picked too.
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    dialog.close()
                    TagActionCubit.showAddTag()
                }
            }
        }

        AppLoading {
            objectName: "tagsWorking"
            anchors.fill: parent
            visible: dialog.working
            ringWidth: Scaled.r(50)
            ringHeight: Scaled.r(50)
            TapHandler {}
        }
    }
}
