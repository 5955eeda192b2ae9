pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.SubMenu
import Pelnari.AgentGroup

// The phone agent form: a full page with a back arrow (closes without saving), the fields one
// under another and "Save" across the bottom.
Popup {
    id: page
    objectName: "addAgentMobilePage"

    property var agent: null
    property var groups: []
    signal saved(bool ownAccount, var groupIds)

    parent: T.Overlay.overlay
    modal: true
    T.Overlay.modal: ModalSurround { color: AppTheme.palette.scrim }
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: LayoutScale.windowWidth
    height: LayoutScale.windowHeight
    background: Rectangle { color: AppTheme.colors.scaffoldBackgroundColor }

    AddAgentCubit { id: agentForm; objectName: "addAgentHolder" }
    property bool ready: false
    Component.onCompleted: { agentForm.open(page.agent ?? {}); page.ready = true }

    EffectToasts {
        target: agentForm
        onOtherEffect: (effect) => {
            if (effect.target === "saved") {
                page.saved(effect.payload.ownAccount, effect.payload.groupIds)
                page.close()
            }
        }
    }

    AccountAppBar {
        id: bar
        width: parent.width
        title: agentForm.state.editing ? qsTrId("agent_form_edit_title") : qsTrId("agent_form_add_title")
        onBack: page.close()
    }
    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: save.top
        anchors.bottomMargin: Scaled.h(12)
        width: parent.width
        contentHeight: contentItem.childrenRect.height + Scaled.h(32)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Repeater {
            id: fields
            model: page.ready ? 1 : 0
            AgentFormFields {
                x: Scaled.w(16)
                y: Scaled.h(16)
                width: page.width - 2 * Scaled.w(16)
                holder: agentForm
                groups: page.groups
                mobile: true
            }
        }
    }
    CustomButton {
        id: save
        objectName: "addAgentSave"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Scaled.h(16)
        x: Scaled.w(16)
        width: parent.width - 2 * Scaled.w(16)
        height: Scaled.h(38)
        visible: !agentForm.state.saving
        title: qsTrId("kit_save")
        onTap: (fields.itemAt(0) as AgentFormFields).submit()
    }
    CustomLoadingButton {
        objectName: "addAgentSaving"
        anchors.fill: save
        visible: agentForm.state.saving
    }
}
