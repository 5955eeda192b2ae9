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

    CustomText {
        objectName: "groupRowName"
        anchors.verticalCenter: parent.verticalCenter
        width: row.columnWidth(1)
        text: row.group.groupName
        maxLines: 1
        font.weight: Font.DemiBold
    }
    CustomText {
        anchors.verticalCenter: parent.verticalCenter
        width: row.columnWidth(2)
        text: row.model.description ?? "-"
        maxLines: 1
    }
    CustomText {
        objectName: "groupRowAgents"
        anchors.verticalCenter: parent.verticalCenter
        width: row.columnWidth(3)
        text: row.model.agentsLabel ?? "-"
        maxLines: 1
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
        TintedImage {
            objectName: "groupRowEdit"
            width: Scaled.r(18); height: width
            picture: ImagesPath.url("assets/svg/ic_edit_black.svg")
            tint: AppTheme.colors.iconColor
            TapHandler { onTapped: row.editRequested() }
        }
        Image {
            objectName: "groupRowDelete"
            width: Scaled.r(18); height: width
            source: ImagesPath.url("assets/images/delete1.png")
            opacity: (row.model.deleting ?? false) ? 0.4 : 1
            TapHandler { onTapped: if (!(row.model.deleting ?? false)) row.deleteRequested() }
        }
    }
}
