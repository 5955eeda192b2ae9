import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// One group of the group table: tick box, name, information, agents, stores and, unless
// ticked, edit and delete. A tap elsewhere on the row opens the group's agents.
Rectangle {
    id: row

    required property int index
    required property var model
    readonly property var group: model.modelData
    readonly property bool selected: model.selected ?? false
    property bool canManage: true
    property var columns: []

    signal toggle()
    signal openRequested()
    signal editRequested()
    signal deleteRequested()

    objectName: "groupRow" + index
    height: Scaled.h(52)
    color: selected ? AppTheme.palette.primaryTint : "transparent"

    TapHandler { onTapped: row.openRequested() }

    Row {
        anchors.fill: parent
        anchors.leftMargin: Scaled.w(8)
        anchors.rightMargin: Scaled.w(8)

        Item {
            width: (row.width - Scaled.w(16)) * row.columns[0]
            height: parent.height
            CheckBox {
                objectName: "groupRowTick"
                anchors.centerIn: parent
                checked: row.selected
                onToggled: row.toggle()
            }
        }
        CustomText {
            objectName: "groupRowName"
            anchors.verticalCenter: parent.verticalCenter
            width: (row.width - Scaled.w(16)) * row.columns[1]
            text: row.group.groupName
            maxLines: 1
            font.weight: Font.DemiBold
        }
        CustomText {
            anchors.verticalCenter: parent.verticalCenter
            width: (row.width - Scaled.w(16)) * row.columns[2]
            text: row.model.description ?? "-"
            maxLines: 1
        }
        CustomText {
            objectName: "groupRowAgents"
            anchors.verticalCenter: parent.verticalCenter
            width: (row.width - Scaled.w(16)) * row.columns[3]
            text: row.model.agentsLabel ?? "-"
            maxLines: 1
        }
        GroupStoresLabel {
            anchors.verticalCenter: parent.verticalCenter
            width: (row.width - Scaled.w(16)) * row.columns[4]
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
    CustomDivider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
