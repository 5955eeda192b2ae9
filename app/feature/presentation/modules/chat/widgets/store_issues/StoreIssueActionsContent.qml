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

        StoreIssueChoice {
            objectName: "storeIssueActionsExpiring"
            boxed: true
            text: content.expiringCount + " " + qsTrId("store_issue_will_expire")
            textName: "storeIssueActionsText"
            onPicked: content.chosen(1)
        }
        StoreIssueChoice {
            objectName: "storeIssueActionsBind"
            boxed: true
            text: content.ttsCount + " " + qsTrId("store_issue_need_action")
            textName: "storeIssueActionsText"
            onPicked: content.chosen(2)
        }
    }
}
