pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The saved-view form in the left column: name, unread status and assignment. Save sends the
// view (new or edited) and returns to the views list; the close icon returns unsaved.
Rectangle {
    id: screen

    readonly property bool saving: ViewCubit.state.kind === 1

    radius: Scaled.r(12)
    color: AppTheme.colors.cardColor
    border.color: AppTheme.colors.dividerColor

    Component.onCompleted: {
        AgentsBuyerCubit.load()
        GroupsBuyerCubit.load()
    }

    ViewForm { id: form; objectName: "viewForm" }

    TapHandler { onTapped: screen.forceActiveFocus() }

    Flickable {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: save.top
        anchors.margins: Scaled.r(12)
        contentHeight: fields.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: fields
            x: 1
            width: parent.width - 2
            spacing: Scaled.h(12)

            Item {
                width: parent.width
                height: Scaled.h(28)
                CustomText {
                    objectName: "viewFormTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: form.editing ? qsTrId("view_form_edit_title") : qsTrId("view_form_add_title")
                    fontSize: Scaled.sp(16)
                    font.weight: Font.DemiBold
                }
                SquareIconButton {
                    objectName: "viewFormClose"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: Scaled.r(28)
                    height: width
                    radius: width / 2
                    color: "transparent"
                    icon: ImagesPath.url("assets/svg/ic_close.svg")
                    tint: AppTheme.colors.iconColor
                    iconSize: Scaled.r(18)
                    onTap: form.close()
                }
            }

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
                AssignBuyerRadio {
                    objectName: "viewFormOnlyMe"
                    width: parent.width
                    label: qsTrId("assign_dialog_only_me")
                    value: AssignChoice.Me
                    chosen: form.choice
                    onPicked: value => form.choose(value)
                }
                AssignBuyerRadio {
                    objectName: "viewFormSpecificGroup"
                    width: parent.width
                    label: qsTrId("assign_dialog_specific_group")
                    value: AssignChoice.Group
                    chosen: form.choice
                    onPicked: value => form.choose(value)
                }
                GroupBuyerDropdown {
                    objectName: "viewFormGroupPicker"
                    width: parent.width
                    visible: form.choice === AssignChoice.Group
                    required: true
                    selectedGroupId: form.groupId
                    onPicked: key => form.pickGroup(key)
                }
                AssignBuyerRadio {
                    objectName: "viewFormSpecificAgent"
                    width: parent.width
                    label: qsTrId("assign_dialog_specific_agent")
                    value: AssignChoice.Agent
                    chosen: form.choice
                    onPicked: value => form.choose(value)
                }
                AgentBuyerDropdown {
                    objectName: "viewFormAgentPicker"
                    width: parent.width
                    visible: form.choice === AssignChoice.Agent
                    required: true
                    selectedAgentId: form.agentId
                    onPicked: key => form.pickAgent(key)
                }
            }
        }
    }

    CustomButton {
        id: save
        objectName: "viewFormSave"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Scaled.r(12)
        height: Scaled.h(38)
        title: qsTrId("kit_save")
        onTap: form.submit()
    }

    // Takes the taps while the view is being saved.
    Rectangle {
        objectName: "viewFormBusy"
        anchors.fill: parent
        radius: parent.radius
        visible: screen.saving
        color: AppTheme.palette.shade
        TapHandler {}
        AppLoading { anchors.centerIn: parent }
    }
}
