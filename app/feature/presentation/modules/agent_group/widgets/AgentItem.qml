import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One agent as a phone card: avatar, name and e-mail, then the role chip, the groups and the
// round re-send and delete buttons where they apply. A tap on the card edits the agent.
RecordCard {
    id: card

    required property int index
    required property var model
    readonly property var agent: model.modelData
    property bool canManage: true
    property bool resendable: true

    signal openRequested()
    signal resendRequested()
    signal deleteRequested()

    objectName: "agentItem" + index
    height: content.implicitHeight + 2 * Scaled.h(12)
    onTapped: card.openRequested()

    Column {
        id: content
        x: Scaled.w(12)
        y: Scaled.h(12)
        width: card.width - 2 * Scaled.w(12)
        spacing: Scaled.h(8)

        Row {
            width: parent.width
            spacing: Scaled.w(10)
            AgentAvatar {
                width: Scaled.r(33); height: width
                picture: card.model.picture ?? ""
                name: card.agent.name
            }
            Column {
                width: parent.width - Scaled.r(33) - parent.spacing
                CustomText {
                    objectName: "agentItemName"
                    width: parent.width
                    text: card.agent.name
                    maxLines: 2
                    wrapMode: Text.Wrap
                    font.weight: Font.DemiBold
                }
                CustomText {
                    objectName: "agentItemEmail"
                    width: parent.width
                    text: card.agent.email
                    maxLines: 1
                    fontSize: Scaled.sp(12)
                    color: AppTheme.colors.hintColor
                }
            }
        }
        Item {
            width: parent.width
            height: Scaled.r(36)
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: Scaled.w(8)
                PillText {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text !== ""
                    textName: "agentItemRole"
                    text: card.model.roleLabel ?? ""
                }
                AgentGroupsLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, card.width / 3)
                    label: card.model.groupLabel ?? ""
                    names: card.model.groupNames ?? []
                }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: Scaled.w(8)
                RoundIconButton {
                    objectName: "agentItemResend"
                    visible: card.resendable && card.canManage && (card.model.canResend ?? false)
                    icon: ImagesPath.url("assets/svg/ic_resent_email.svg")
                    tint: AppTheme.colors.iconColor
                    onTap: card.resendRequested()
                }
                RoundIconButton {
                    objectName: "agentItemDelete"
                    visible: card.canManage && !(card.model.locked ?? false)
                    icon: ImagesPath.url("assets/svg/ic_delete_acion.svg")
                    onTap: card.deleteRequested()
                }
            }
        }
    }
}
