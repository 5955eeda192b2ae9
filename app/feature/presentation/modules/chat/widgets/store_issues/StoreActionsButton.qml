import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Chat

// Both kinds of store problems behind one button: its menu counts the stores in each list
// and opens the re-authorisation list or the TikTok Shop binding. Phones get the same choice
// as a sheet along the bottom.
Item {
    id: actions
    objectName: "storeActionsButton"

    property real buttonHeight: Scaled.h(26)
    property real buttonWidth: Scaled.w(150)
    property real margin: 0
    property int expiringCount: 0
    property int ttsCount: 0

    signal reauthorizeChosen()
    signal bindChosen()

    function choose(index) {
        menu.close()
        if (index === 0)
            reauthorizeChosen()
        else
            bindChosen()
    }

    implicitWidth: trigger.implicitWidth
    implicitHeight: trigger.implicitHeight

    NeedActionButton {
        id: trigger
        buttonHeight: actions.buttonHeight
        buttonWidth: actions.buttonWidth
        margin: actions.margin
        label: qsTrId("store_issue_need_action")
        onTap: LayoutScale.isMobile ? sheet.open() : menu.open()
    }

    StoreIssueActionsDialog {
        id: sheet
        expiringCount: actions.expiringCount
        ttsCount: actions.ttsCount
        onChosen: choice => choice === 1 ? actions.reauthorizeChosen() : actions.bindChosen()
    }

    Popup {
        id: menu
        objectName: "storeActionsMenu"
        y: actions.height + Scaled.h(4)
        x: actions.width - width
        width: Math.max(Scaled.w(220), entries.implicitWidth + 2 * padding)
        padding: Scaled.r(6)
        background: Rectangle {
            radius: Scaled.r(8)
            color: AppTheme.components.dialogBackground
            border.color: AppTheme.colors.dividerColor
        }

        Column {
            id: entries
            width: menu.availableWidth

            StoreIssueChoice {
                objectName: "storeActionsExpiring"
                text: actions.expiringCount + " " + qsTrId("store_issue_will_expire")
                textName: "storeActionsText"
                onPicked: actions.choose(0)
            }
            StoreIssueChoice {
                objectName: "storeActionsBind"
                text: actions.ttsCount + " " + qsTrId("store_issue_need_action")
                textName: "storeActionsText"
                onPicked: actions.choose(1)
            }
        }
    }
}
