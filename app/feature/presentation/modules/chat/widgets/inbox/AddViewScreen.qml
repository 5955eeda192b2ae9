pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The saved-view form in the left column: name, unread status and assignment. Save sends the
// view (new or edited) and returns to the views list; the close icon returns unsaved.
Item {
    id: screen

    readonly property bool saving: ViewCubit.state.kind === 1

    Component.onCompleted: {
        AgentsBuyerCubit.load()
        GroupsBuyerCubit.load()
    }

    ViewForm { id: form; objectName: "viewForm" }
    EffectToasts { target: form }

    TapHandler { onTapped: screen.forceActiveFocus() }

    LeftPanelFrame {
        id: frame
        anchors.fill: parent
        title: form.editing ? qsTrId("view_form_edit_title") : qsTrId("view_form_add_title")
        titleName: "viewFormTitle"
        closeName: "viewFormClose"
        inset: 1
        onCloseClicked: form.close()

        Column {
            width: parent.width
            spacing: Scaled.h(6)
            KitFieldLabel {
                text: qsTrId("view_form_name")
                isRequired: true
                fontSize: Scaled.sp(14)
            }
            CustomInputTextFieldWidget {
                objectName: "viewFormName"
                width: parent.width
                fieldHeight: Scaled.h(40)
                hintText: qsTrId("view_form_name_hint")
                inputType: InputValidation.Category
                validate: false
                maximumLength: 15
                text: form.initialName
                onEdited: (text) => form.name = text
            }
        }

        Column {
            width: parent.width
            spacing: Scaled.h(6)
            CustomText {
                text: qsTrId("view_form_status")
                font.weight: Font.DemiBold
            }
            Row {
                spacing: Scaled.w(8)
                CheckBox {
                    id: unreadBox
                    objectName: "viewFormUnread"
                    anchors.verticalCenter: parent.verticalCenter
                    padding: 0
                    checked: form.unread
                    onToggled: form.unread = checked
                    indicator: Rectangle {
                        implicitWidth: Scaled.r(18)
                        implicitHeight: Scaled.r(18)
                        radius: Scaled.r(4)
                        color: unreadBox.checked ? AppTheme.colors.primary : "transparent"
                        border.color: unreadBox.checked ? AppTheme.colors.primary : AppTheme.colors.iconColor
                        border.width: 1.5
                        Text {
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            visible: unreadBox.checked
                            text: "\u2713"
                            color: AppTheme.palette.onFill
                            font.pixelSize: Scaled.sp(13)
                            font.bold: true
                        }
                    }
                }
                CustomText {
                    objectName: "viewFormUnreadLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("quick_filter_unread")
                    TapHandler { onTapped: form.unread = !form.unread }
                }
            }
        }

        Column {
            width: parent.width
            spacing: Scaled.h(8)
            KitFieldLabel {
                text: qsTrId("assign_dialog_title")
                isRequired: true
                fontSize: Scaled.sp(14)
            }
            AssignTargetFields {
                width: parent.width
                namePrefix: "viewForm"
                choice: form.choice
                groupId: form.groupId
                agentId: form.agentId
                pickersRequired: true
                onChosen: value => form.choose(value)
                onGroupPicked: key => form.pickGroup(key)
                onAgentPicked: key => form.pickAgent(key)
            }
        }

        buttons: CustomButton {
            objectName: "viewFormSave"
            width: parent.width
            height: Scaled.h(38)
            title: qsTrId("kit_save")
            onTap: form.submit()
        }
    }

    // Takes the taps while the view is being saved.
    Rectangle {
        objectName: "viewFormBusy"
        anchors.fill: parent
        radius: frame.radius
        visible: screen.saving
        color: AppTheme.palette.shade
        TapHandler {}
        AppLoading { anchors.centerIn: parent }
    }
}
