import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One group as a phone card: its name, the agent and store chips, and the round delete and
// edit buttons. A tap elsewhere opens the group's agents.
Rectangle {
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
    radius: Scaled.r(12)
    color: AppTheme.colors.cardColor
    border.width: AppTheme.dark ? 0 : 1
    border.color: AppTheme.colors.dividerColor

    // Mouse areas, not tap handlers: a page opened over the list must not pass taps down.
    MouseArea { anchors.fill: parent; onClicked: card.openRequested() }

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
            Rectangle {
                width: agents.implicitWidth + Scaled.w(16)
                height: Scaled.h(24)
                radius: height / 2
                color: AppTheme.colors.highlightColor
                CustomText {
                    id: agents
                    objectName: "groupItemAgents"
                    anchors.centerIn: parent
                    text: card.model.agentsCount ?? ""
                    fontSize: Scaled.sp(12)
                }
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
        Rectangle {
            objectName: "groupItemDelete"
            width: Scaled.r(40); height: width
            radius: width / 2
            color: AppTheme.colors.highlightColor
            opacity: (card.model.deleting ?? false) ? 0.4 : 1
            TintedImage {
                anchors.centerIn: parent
                width: Scaled.r(18); height: width
                picture: ImagesPath.url("assets/svg/ic_delete_acion.svg")
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (!(card.model.deleting ?? false)) card.deleteRequested()
            }
        }
        Rectangle {
            objectName: "groupItemEdit"
            width: Scaled.r(40); height: width
            radius: width / 2
            color: AppTheme.colors.highlightColor
            TintedImage {
                anchors.centerIn: parent
                width: Scaled.r(18); height: width
                picture: ImagesPath.url("assets/svg/ic_edit_black.svg")
                tint: AppTheme.colors.iconColor
            }
            MouseArea { anchors.fill: parent; onClicked: card.editRequested() }
        }
    }
}
