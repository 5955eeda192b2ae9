import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One agent of the agent table: tick box (a lock for a locked row), avatar with name and
// e-mail, role, groups and the row's actions. Ticked rows show no actions; a row being
// deleted greys its actions and refuses them. Roles the row's model may lack read as false.
SelectableRow {
    id: row

    required property int index
    required property var model
    readonly property var agent: model.modelData
    readonly property bool deleting: model.deleting ?? false
    readonly property bool resending: model.resending ?? false
    property bool guarded: true
    property bool editable: true
    property bool resendable: true
    property bool deletable: true

    signal editRequested()
    signal deleteRequested()
    signal resendRequested()

    name: "agentRow"
    columns: [0.05, 0.41, 0.17, 0.17, 0.2]
    selected: model.selected ?? false
    locked: (model.locked ?? false) && guarded
    objectName: "agentRow" + index
    height: Scaled.h(56)
    onTapped: row.toggle()

    Row {
        width: row.columnWidth(1)
        height: parent.height
        spacing: Scaled.w(10)
        AgentAvatar {
            anchors.verticalCenter: parent.verticalCenter
            picture: row.model.picture ?? ""
            name: row.agent.name
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - Scaled.r(32) - parent.spacing
            CustomText {
                objectName: "agentRowName"
                width: parent.width
                text: row.agent.name
                maxLines: 1
                font.weight: Font.DemiBold
            }
            CustomText {
                objectName: "agentRowEmail"
                width: parent.width
                text: row.agent.email
                maxLines: 1
                fontSize: Scaled.sp(12)
                color: AppTheme.colors.hintColor
            }
        }
    }
    RowCellText {
        objectName: "agentRowRole"
        width: row.columnWidth(2)
        text: row.model.roleLabel ?? ""
    }
    AgentGroupsLabel {
        anchors.verticalCenter: parent.verticalCenter
        width: row.columnWidth(3)
        label: row.model.groupLabel ?? ""
        names: row.model.groupNames ?? []
    }
    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.w(14)
        visible: !row.selected

        RowActionIcon {
            objectName: "agentRowEdit"
            visible: row.editable
            busy: row.deleting
            picture: ImagesPath.url("assets/svg/ic_edit_black.svg")
            tint: AppTheme.colors.iconColor
            onTapped: row.editRequested()
        }
        RowActionIcon {
            objectName: "agentRowDelete"
            visible: row.deletable && !row.locked
            busy: row.deleting
            picture: ImagesPath.url("assets/svg/ic_delete_red.svg")
            tint: row.deleting ? AppTheme.palette.inactiveGrey : "transparent"
            onTapped: row.deleteRequested()
        }
        RowActionIcon {
            objectName: "agentRowResend"
            visible: row.resendable && (row.model.canResend ?? false)
            busy: row.resending || row.deleting
            picture: ImagesPath.url("assets/svg/ic_resent_email.svg")
            tint: row.resending || row.deleting ? AppTheme.palette.inactiveGrey : AppTheme.colors.iconColor
            onTapped: row.resendRequested()
        }
    }
}
