pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets

// The one shell of a form over the window. Wide: a dialog 592 wide that only its close cross
// or a save closes. Phone (`mobile`): a full page with a back arrow (closes without saving),
// the fields under it and Save across the bottom.
// The form holder does the work: the shell opens it with `record` (null adds, a row edits),
// shows its toasts, makes the fields once it is open, and closes after its "saved" effect
// (reported as `saved`). Save asks the form (`saveClicked`); the holder's `state.saving`
// turns it busy, or on a phone with `coverWhileSaving` covers the page.
// While a save travels the form stays: its cross and back arrow do nothing, so the save's
// outcome (its toast, `saved`, the list's reload) always has a form and a holder to reach.
Popup {
    id: shell

    required property bool mobile
    // The form holder: open(record), state.editing, state.saving, the "saved" effect.
    required property QtObject holder
    // The holder read untyped: each form's holder is a type of its own.
    readonly property var formHolder: shell.holder
    property var record: null
    property string addTitle: ""
    property string editTitle: ""
    // Names the parts for tests: <name>Header, <name>Save, <name>Saving, <name>Busy.
    property string name: ""
    // The fields: a file (Qt.resolvedUrl) and its properties, made once the holder is open.
    property url fieldsSource
    property var fieldsProperties: ({})
    readonly property Item fieldsItem: area.item as Item
    // The line above the buttons, when the form has something to say about all of it.
    property string errorText: ""
    property bool canSave: true
    property real phoneSaveHeight: Scaled.h(38)
    property bool coverWhileSaving: false
    readonly property bool saving: shell.formHolder.state.saving

    signal saveClicked()
    signal saved(var payload)

    Component.onCompleted: {
        shell.formHolder.open(shell.record ?? {})
        area.setSource(shell.fieldsSource, shell.fieldsProperties)
    }
    EffectToasts {
        target: shell.holder
        onOtherEffect: (effect) => {
            if (effect.target === "saved") {
                shell.saved(effect.payload)
                shell.close()
            }
        }
    }

    readonly property string title: shell.formHolder.state.editing ? shell.editTitle : shell.addTitle

    parent: T.Overlay.overlay
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: shell.mobile ? LayoutScale.windowWidth
                        : Math.min(Scaled.w(592), LayoutScale.windowWidth - 2 * Scaled.w(16))
    // Fixed in place and at full height: a picker's list unfolding grows only the card, so
    // nothing under the pointer moves or falls outside the dialog.
    height: shell.mobile ? LayoutScale.windowHeight : LayoutScale.windowHeight - 2 * Scaled.h(48)
    x: shell.mobile ? 0 : (LayoutScale.windowWidth - width) / 2
    y: shell.mobile ? 0 : Scaled.h(48)
    background: Rectangle {
        color: shell.mobile ? AppTheme.colors.scaffoldBackgroundColor : "transparent"
    }
    T.Overlay.modal: ModalSurround {
        color: shell.mobile ? AppTheme.palette.scrim : AppTheme.palette.dim
    }

    // The fields, in the dialog's card or on the phone page.
    Loader {
        id: area
        parent: shell.mobile ? phoneScroller.contentItem : dialogSlot
        x: shell.mobile ? Scaled.w(16) : 0
        y: shell.mobile ? Scaled.h(16) : Scaled.h(12)
        width: shell.mobile ? shell.width - 2 * Scaled.w(16) : dialogSlot.width
    }

    Rectangle {
        visible: !shell.mobile
        width: parent.width
        height: Math.min(column.implicitHeight, parent.height)
        radius: Scaled.r(16)
        color: AppTheme.components.dialogBackground

        Flickable {
            anchors.fill: parent
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                width: parent.width
                bottomPadding: Scaled.h(16)

                // Made for the dialog only, so that the page has one close and one title.
                Repeater {
                    model: shell.mobile ? 0 : 1
                    DialogHeader {
                        objectName: shell.name + "Header"
                        width: column.width
                        title: shell.title
                        enabled: !shell.saving
                        onCloseClicked: if (!shell.saving) shell.close()
                    }
                }
                Item {
                    id: dialogSlot
                    x: Scaled.w(18)
                    width: column.width - 2 * Scaled.w(18)
                    height: area.height + Scaled.h(12) + Scaled.h(16)
                }
                FormErrorLine {
                    x: Scaled.w(18)
                    width: dialogSlot.width
                    text: shell.errorText
                }
                CustomDivider { width: parent.width }
                Item {
                    width: parent.width
                    height: Scaled.h(52)
                    FormSaveButton {
                        anchors.right: parent.right
                        anchors.rightMargin: Scaled.w(18)
                        anchors.bottom: parent.bottom
                        width: Scaled.w(102)
                        height: Scaled.h(36)
                        name: shell.mobile ? "" : shell.name
                        busy: shell.saving
                        canSave: shell.canSave
                        onTap: shell.saveClicked()
                    }
                }
            }
        }
    }

    Item {
        anchors.fill: parent
        visible: shell.mobile

        // Made for the page only, like the dialog's header.
        Item {
            id: bar
            width: parent.width
            height: barMaker.count > 0 ? (barMaker.itemAt(0) as Item).height : 0
            Repeater {
                id: barMaker
                model: shell.mobile ? 1 : 0
                FormAppBar {
                    width: bar.width
                    title: shell.title
                    enabled: !shell.saving
                    onBack: if (!shell.saving) shell.close()
                }
            }
        }
        Flickable {
            id: phoneScroller
            anchors.top: bar.bottom
            anchors.bottom: phoneError.top
            anchors.bottomMargin: Scaled.h(12)
            width: parent.width
            contentHeight: area.height + 2 * Scaled.h(16)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
        }
        FormErrorLine {
            id: phoneError
            anchors.bottom: phoneSave.top
            x: Scaled.w(16)
            width: parent.width - 2 * Scaled.w(16)
            text: shell.errorText
        }
        FormSaveButton {
            id: phoneSave
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Scaled.h(16)
            x: Scaled.w(16)
            width: parent.width - 2 * Scaled.w(16)
            height: shell.phoneSaveHeight
            name: shell.mobile ? shell.name : ""
            busy: shell.saving && !shell.coverWhileSaving
            canSave: shell.canSave
            onTap: shell.saveClicked()
        }
        MouseArea {
            objectName: shell.mobile ? shell.name + "Busy" : ""
            anchors.fill: parent
            visible: shell.coverWhileSaving && shell.saving
            AppLoading { anchors.centerIn: parent; width: Scaled.r(50); height: width }
        }
    }
}
