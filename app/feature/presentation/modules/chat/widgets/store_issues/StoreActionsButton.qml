import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Both kinds of store problems behind one button: its menu counts the stores in each list
// and opens the re-authorisation list or the TikTok Shop binding.
CustomMenu {
    id: actions
    objectName: "storeActionsButton"

    property real buttonHeight: Scaled.h(26)
    property real buttonWidth: Scaled.w(150)
    property real margin: 0
    property int expiringCount: 0
    property int ttsCount: 0

    signal reauthorizeChosen()
    signal bindChosen()

    items: [expiringCount + " " + qsTrId("store_issue_will_expire"),
            ttsCount + " " + qsTrId("store_issue_need_action")]
    onChosen: (index) => index === 0 ? reauthorizeChosen() : bindChosen()

    NeedActionButton {
        buttonHeight: actions.buttonHeight
        buttonWidth: actions.buttonWidth
        margin: actions.margin
        label: qsTrId("store_issue_need_action")
        tappable: false
    }
}
