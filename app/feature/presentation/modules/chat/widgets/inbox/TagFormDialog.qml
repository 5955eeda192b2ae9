import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// Creates a tag (no `tag`) or edits one (`tag`: a tag's map) with its name, code and colour,
// on the chat page's tag holders. Each opening starts from `tag`'s values. Only its close icon
// and an accepted save close it; a refused save keeps the typed values for another try.
ModalPopup {
    id: dialog
    objectName: "tagFormDialog"

    property var tag: null
    readonly property bool editing: tag !== null && tag !== undefined
    // The colour to save: null until one is picked (or the tag's does not parse).
    property var colour: null
    readonly property bool saving: TagCubit.state.kind === dialog.loadingKind
    // A save was sent since it opened: its outcome is this form's to show.
    property bool sent: false
    // TagState's kinds as QML reads them.
    readonly property int loadingKind: 1
    readonly property int successKind: 2
    readonly property int failedKind: 3

    function submit() {
        if (dialog.saving)
            return
        const nameOk = nameField.validateField()
        const codeOk = codeField.validateField()
        if (!nameOk || !codeOk)
            return
        // Its toasts from now on: the holder refuses a save without a colour.
        dialog.sent = true
        TagCubit.save(dialog.editing ? dialog.tag.tagId : null, nameField.text, codeField.text,
                      dialog.colour)
    }

    wideWidth: Scaled.w(350)
    height: Math.min(form.implicitHeight, LayoutScale.windowHeight - 2 * Scaled.h(16))

    function startFrom(field, text) {
        field.text = text
        field.checked = false
        field.message = ""
    }
    onAboutToShow: {
        dialog.sent = false
        dialog.colour = dialog.editing ? TagRules.colourOf(dialog.tag.tagColor) : null
        dialog.startFrom(nameField, dialog.editing ? (dialog.tag.tagName ?? "") : "")
        dialog.startFrom(codeField, dialog.editing ? (dialog.tag.tagCode ?? "") : "")
    }

    EffectToasts { target: TagCubit; enabled: dialog.sent && dialog.visible }
    Connections {
        target: TagCubit
        enabled: dialog.sent && dialog.visible
        function onStateChanged() {
            if (TagCubit.state.kind === dialog.successKind) {
                TagsCubit.reload()
                dialog.close()
            }
        }
    }

    Rectangle {
        id: form
        anchors.fill: parent
        implicitHeight: fields.implicitHeight
        radius: Scaled.r(16)
        color: dialog.mobile ? AppTheme.components.bottomSheetBackground
                             : AppTheme.components.dialogBackground

        Column {
            id: fields
            width: parent.width
            spacing: Scaled.h(12)
            bottomPadding: Scaled.h(16)

            DialogHeader {
                objectName: "tagFormHeader"
                width: parent.width
                title: dialog.editing ? qsTrId("actions_edit_tag") : qsTrId("tag_form_create")
                onCloseClicked: dialog.close()
            }

            CustomTextField {
                id: nameField
                objectName: "tagNameField"
                x: Scaled.w(16)
                width: parent.width - 2 * Scaled.w(16)
                label: qsTrId("tag_form_name")
                hintText: qsTrId("tag_form_name_hint")
                required: true
                maximumLength: 15
                onValidating: (text) => nameField.validatorMessage =
                                  text === "" ? qsTrId("tag_form_name_empty") : ""
            }

            Row {
                x: Scaled.w(16)
                width: parent.width - 2 * Scaled.w(16)
                spacing: Scaled.w(12)

                CustomTextField {
                    id: codeField
                    objectName: "tagCodeField"
                    width: parent.width - pickColour.width - parent.spacing
                    label: qsTrId("tag_form_code")
                    hintText: qsTrId("tag_form_code_hint")
                    required: true
                    onValidating: (text) => codeField.validatorMessage =
                                      text === "" ? qsTrId("tag_form_code_empty") : ""
                    // Cut to four, upper-cased, then only [0-9A-Z_] kept.
                    inputRule: TextFilter.Code
                    inputLimit: 4
                    inputLimitFirst: true
                }
                PickColorButton {
                    id: pickColour
                    // Level with the code's box, below its label.
                    y: Scaled.h(20)
                    colour: dialog.colour
                    onColourPicked: (picked) => dialog.colour = picked
                }
            }

            Item {
                width: parent.width
                height: Scaled.h(34)
                CustomButton {
                    objectName: "tagFormSave"
                    visible: !dialog.saving
                    anchors.right: parent.right
                    anchors.rightMargin: Scaled.w(16)
                    width: Scaled.w(100)
                    height: Scaled.h(34)
                    title: qsTrId("kit_save")
                    onTap: dialog.submit()
                }
                CustomLoadingButton {
                    objectName: "tagFormSaving"
                    visible: dialog.saving
                    anchors.right: parent.right
                    anchors.rightMargin: Scaled.w(16)
                    width: Scaled.w(100)
                    height: Scaled.h(34)
                }
            }
        }
    }
}
