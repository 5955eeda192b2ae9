import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.AgentGroup

// The desktop agents of one group, in place of the group list: a header with the group's
// name, its agent count and "Return", a search that applies half a second after typing, and
// the agent table where any agent may be ticked and taken out of the group.
Item {
    id: screen
    objectName: "groupDetailScreen"

    required property var group
    signal back()

    readonly property groupDetailState detail: detailHolder.state

    GroupDetailCubit { id: detailHolder; objectName: "groupDetailHolder" }
    Component.onCompleted: detailHolder.open(screen.group)

    EffectToasts { target: detailHolder }

    Item {
        id: header
        x: Scaled.w(16)
        y: Scaled.h(12)
        width: parent.width - 2 * Scaled.w(16)
        height: Scaled.h(40)

        Row {
            anchors.verticalCenter: parent.verticalCenter
            width: header.width - back.width - Scaled.w(16)
            spacing: Scaled.w(8)
            CustomText {
                id: crumb
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("groups_title")
                color: AppTheme.colors.hintColor
            }
            KitGlyph {
                anchors.verticalCenter: parent.verticalCenter
                kind: KitGlyph.ChevronRight
                size: Scaled.r(16)
                color: AppTheme.colors.hintColor
            }
            TintedImage {
                anchors.verticalCenter: parent.verticalCenter
                width: Scaled.r(18); height: width
                picture: ImagesPath.url("assets/svg/ic_user.svg")
                tint: AppTheme.colors.iconColor
            }
            CustomText {
                objectName: "groupDetailTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: header.width - back.width - crumb.width - Scaled.w(90)
                text: qsTrId("groups_detail_count").arg(screen.detail.groupName).arg(screen.detail.count)
                maxLines: 1
                font.weight: Font.DemiBold
            }
        }
        CustomButton {
            id: back
            objectName: "groupDetailReturn"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.w(110)
            height: Scaled.h(36)
            buttonType: CustomButton.Outline
            borderColor: AppTheme.palette.inactiveGrey
            textColor: AppTheme.textTheme.bodyMedium.color
            title: qsTrId("kit_return")
            onTap: screen.back()
        }
    }

    Row {
        id: filters
        x: Scaled.w(16)
        anchors.top: header.bottom
        anchors.topMargin: Scaled.h(10)
        spacing: Scaled.w(12)
        CustomText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("agents_filter")
            font.weight: Font.DemiBold
        }
        CustomInputTextFieldWidget {
            objectName: "groupDetailSearch"
            anchors.verticalCenter: parent.verticalCenter
            width: screen.width / 4
            fieldHeight: Scaled.h(36)
            validate: false
            hintText: qsTrId("agents_search_hint")
            onEdited: (text) => detailHolder.search(text)
        }
    }

    AgentListTable {
        objectName: "groupDetailTable"
        // Below the filters.
        anchors.fill: parent
        anchors.margins: Scaled.w(16)
        anchors.topMargin: filters.y + filters.height + Scaled.h(10)
        rows: detailHolder.rows
        listState: screen.detail.list
        guarded: false
        editable: false
        resendable: false
        bulkDeleting: screen.detail.removing
        onToggleAll: detailHolder.toggleAllSelected()
        onToggle: (agent) => detailHolder.toggleSelected(agent.userId)
        onRefreshRequested: detailHolder.load()
        onDeleteRequested: (agent) => Confirmation.showDelete(
                               qsTrId("groups_remove_one").arg(agent.name),
                               () => detailHolder.removeAgent(agent.userId))
        onDeleteSelectedRequested: Confirmation.showDelete(
                                       qsTrId("groups_remove_selected"),
                                       () => detailHolder.removeSelected())
    }
}
