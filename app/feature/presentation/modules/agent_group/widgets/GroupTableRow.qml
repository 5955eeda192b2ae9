import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One group of the group table: tick box, name, information, agents, stores and, unless
// ticked, edit and delete. A tap elsewhere on the row opens the group's agents.
SelectableRow {
    id: row

    required property int index
    required property var model
    readonly property var group: model.modelData
    property bool canManage: true

    signal openRequested()
    signal editRequested()
    signal deleteRequested()

    name: "groupRow"
    selected: model.selected ?? false
    objectName: "groupRow" + index
    height: Scaled.h(52)
    onTapped: row.openRequested()

    RowCellText {
        objectName: "groupRowName"
        width: row.columnWidth(1)
        text: row.group.groupName
        font.weight: Font.DemiBold
    }
    RowCellText {
        width: row.columnWidth(2)
        text: row.model.description ?? "-"
    }
    RowCellText {
        objectName: "groupRowAgents"
        width: row.columnWidth(3)
        text: row.model.agentsLabel ?? "-"
    }
    GroupStoresLabel {
        anchors.verticalCenter: parent.verticalCenter
        width: row.columnWidth(4)
        maxWidth: width
        label: row.model.storesLabel ?? "-"
        icon: row.model.storeIcon ?? ""
        tips: row.model.storeTips ?? []
    }
    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.w(14)
        visible: !row.selected && row.canManage
        RowActionIcon {
            objectName: "groupRowEdit"
            pointing: false
            picture: ImagesPath.url("assets/svg/ic_edit_black.svg")
            tint: AppTheme.colors.iconColor
            onTapped: row.editRequested()
        }
        RowActionIcon {
            objectName: "groupRowDelete"
            busy: row.model.deleting ?? false
            picture: ImagesPath.url("assets/images/delete1.png")
            opacity: busy ? 0.4 : 1
            onTapped: row.deleteRequested()
        }
    }
}
