pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.AgentGroup

// The desktop agent form: a dialog 592 wide that only its close icon or a save closes. It
// adds an agent (`agent` null) or edits one (`agent`: the agent's row).
Popup {
    id: dialog
    objectName: "addAgentDialog"

    property var agent: null
    property var groups: []
    signal saved(bool ownAccount, var groupIds)

    parent: T.Overlay.overlay
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: Math.min(Scaled.w(592), LayoutScale.windowWidth - 2 * Scaled.w(16))
    // Fixed in place and at full height: a picker's list unfolding grows only the card, so
    // nothing under the pointer moves or falls outside the dialog.
    height: LayoutScale.windowHeight - 2 * Scaled.h(48)
    x: (LayoutScale.windowWidth - width) / 2
    y: Scaled.h(48)
    background: Item {}
    T.Overlay.modal: ModalSurround {}

    AddAgentCubit { id: agentForm; objectName: "addAgentHolder" }
    property bool ready: false
    Component.onCompleted: { agentForm.open(dialog.agent ?? {}); dialog.ready = true }

    EffectToasts {
        target: agentForm
        onOtherEffect: (effect) => {
            if (effect.target === "saved") {
                dialog.saved(effect.payload.ownAccount, effect.payload.groupIds)
                dialog.close()
            }
        }
    }

    Rectangle {
        id: content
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

                DialogHeader {
                    objectName: "addAgentHeader"
                    width: parent.width
                    title: agentForm.state.editing ? qsTrId("agent_form_edit_title")
                                              : qsTrId("agent_form_add_title")
                    onCloseClicked: dialog.close()
                }
                Repeater {
                    id: fields
                    model: dialog.ready ? 1 : 0
                    AgentFormFields {
                        x: Scaled.w(18)
                        width: column.width - 2 * Scaled.w(18)
                        holder: agentForm
                        groups: dialog.groups
                        topPadding: Scaled.h(12)
                        bottomPadding: Scaled.h(16)
                    }
                }
                CustomDivider { width: parent.width }
                Item {
                    width: parent.width
                    height: Scaled.h(52)
                    CustomButton {
                        objectName: "addAgentSave"
                        visible: !agentForm.state.saving
                        anchors.right: parent.right
                        anchors.rightMargin: Scaled.w(18)
                        anchors.bottom: parent.bottom
                        width: Scaled.w(102)
                        height: Scaled.h(36)
                        title: qsTrId("kit_save")
                        onTap: (fields.itemAt(0) as AgentFormFields).submit()
                    }
                    CustomLoadingButton {
                        objectName: "addAgentSaving"
                        visible: agentForm.state.saving
                        anchors.right: parent.right
                        anchors.rightMargin: Scaled.w(18)
                        anchors.bottom: parent.bottom
                        width: Scaled.w(102)
                        height: Scaled.h(36)
                    }
                }
            }
        }
    }
}
