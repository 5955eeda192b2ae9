pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.SubMenu
import Pelnari.AgentGroup

// The phone group form: a full page with a back arrow (closes without saving), the fields
// one under another and "Save" across the bottom; a save under way covers the page.
Popup {
    id: page
    objectName: "addGroupMobilePage"

    property var group: null
    property bool ready: false
    signal saved(bool ownAccount, var groupIds)

    parent: T.Overlay.overlay
    modal: true
    T.Overlay.modal: ModalSurround { color: AppTheme.palette.scrim }
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: LayoutScale.windowWidth
    height: LayoutScale.windowHeight
    background: Rectangle { color: AppTheme.colors.scaffoldBackgroundColor }

    AddGroupCubit { id: groupForm; objectName: "addGroupHolder" }
    Component.onCompleted: { groupForm.open(page.group ?? {}); page.ready = true }

    EffectToasts {
        target: groupForm
        onOtherEffect: (effect) => {
            if (effect.target === "saved") {
                page.saved(false, [])
                page.close()
            }
        }
    }

    AccountAppBar {
        id: bar
        width: parent.width
        title: groupForm.state.editing ? qsTrId("groups_form_edit_title")
                                       : qsTrId("groups_form_add_title")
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
            GroupFormFields {
                x: Scaled.w(16)
                y: Scaled.h(16)
                width: page.width - 2 * Scaled.w(16)
                holder: groupForm
                mobile: true
            }
        }
    }
    CustomButton {
        id: save
        objectName: "addGroupSave"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Scaled.h(16)
        x: Scaled.w(16)
        width: parent.width - 2 * Scaled.w(16)
        height: Scaled.h(36)
        title: qsTrId("kit_save")
        isEnabled: groupForm.state.canSave
        onTap: (fields.itemAt(0) as GroupFormFields).submit()
    }
    MouseArea {
        objectName: "addGroupBusy"
        anchors.fill: parent
        visible: groupForm.state.saving
        AppLoading { anchors.centerIn: parent; width: Scaled.r(50); height: width }
    }
}
