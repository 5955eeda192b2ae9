import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The phone's choice between the two kinds of store problems: a header with a close cross,
// then one full-width choice per kind, each counting the stores in its list.
Rectangle {
    id: content
    objectName: "storeIssueActionsContent"

    property int expiringCount: 0
    property int ttsCount: 0

    // 1 re-authorise the expiring stores, 2 bind the TikTok Shop stores.
    signal chosen(int choice)
    signal dismissed()

    implicitHeight: header.implicitHeight + choices.implicitHeight + Scaled.h(16)
    radius: Scaled.r(16)
    color: AppTheme.components.bottomSheetBackground

    // A choice: the store sign and its text in a bordered box.
    component Choice: Rectangle {
        id: choice
        property string text: ""
        signal picked()

        width: parent ? parent.width : 0
        height: Scaled.h(44)
        radius: Scaled.r(8)
        color: area.pressed ? AppTheme.colors.hoverColor : AppTheme.colors.cardColor
        border.color: AppTheme.colors.dividerColor

        StoreSignLabel {
            anchors.fill: parent
            text: choice.text
            sideMargin: Scaled.w(12)
            textName: "storeIssueActionsText"
        }
        // A MouseArea: taps under a pop-up must not reach the inbox below.
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: choice.picked()
        }
    }

    DialogHeader {
        id: header
        objectName: "storeIssueActionsHeader"
        width: parent.width
        title: qsTrId("store_issue_need_action")
        divided: false
        onCloseClicked: content.dismissed()
    }

    Column {
        id: choices
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Scaled.w(16)
        anchors.rightMargin: Scaled.w(16)
        spacing: Scaled.h(8)

        Choice {
            objectName: "storeIssueActionsExpiring"
            text: content.expiringCount + " " + qsTrId("store_issue_will_expire")
            onPicked: content.chosen(1)
        }
        Choice {
            objectName: "storeIssueActionsBind"
            text: content.ttsCount + " " + qsTrId("store_issue_need_action")
            onPicked: content.chosen(2)
        }
    }
}
