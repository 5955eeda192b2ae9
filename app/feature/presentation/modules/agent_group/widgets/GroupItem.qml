import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One group as a phone card: its name, the agent and store chips, and the round delete and
// edit buttons. A tap elsewhere opens the group's agents.
RecordCard {
    id: card

    required property int index
    required property var model
    readonly property var group: model.modelData
    property bool canManage: true

    signal openRequested()
    signal editRequested()
    signal deleteRequested()

    objectName: "groupItem" + index
    height: Scaled.h(84)
    onTapped: card.openRequested()

    Column {
        x: Scaled.w(12)
        anchors.verticalCenter: parent.verticalCenter
        width: card.width - Scaled.w(120)
        spacing: Scaled.h(8)
        CustomText {
            objectName: "groupItemName"
            width: parent.width
            text: card.group.groupName
            maxLines: 1
            font.weight: Font.DemiBold
        }
        Row {
            spacing: Scaled.w(8)
            PillText {
                textName: "groupItemAgents"
                text: card.model.agentsCount ?? ""
            }
            Rectangle {
                width: stores.implicitWidth + Scaled.w(16)
                height: Scaled.h(24)
                radius: height / 2
                color: AppTheme.colors.highlightColor
                GroupStoresLabel {
                    id: stores
                    anchors.centerIn: parent
                    maxWidth: card.width / 3
                    label: card.model.storesCount ?? ""
                    icon: card.model.storeIcon ?? ""
                    tips: card.model.storeTips ?? []
                }
            }
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(12)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.w(8)
        visible: card.canManage
        RoundIconButton {
            objectName: "groupItemDelete"
            width: Scaled.r(40)
            opacity: (card.model.deleting ?? false) ? 0.4 : 1
            icon: ImagesPath.url("assets/svg/ic_delete_acion.svg")
            onTap: if (!(card.model.deleting ?? false)) card.deleteRequested()
        }
        RoundIconButton {
            objectName: "groupItemEdit"
            width: Scaled.r(40)
            icon: ImagesPath.url("assets/svg/ic_edit_black.svg")
            tint: AppTheme.colors.iconColor
            onTap: card.editRequested()
        }
    }
}
