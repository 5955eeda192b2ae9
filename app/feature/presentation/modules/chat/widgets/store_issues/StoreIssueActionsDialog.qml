import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The choice sheet along the bottom of a phone when both kinds of store problems exist. Only
// its cross or a choice closes it; `chosen` carries 1 (expiring stores) or 2 (stores to bind),
// the cross nothing.
ModalPopup {
    id: sheet
    objectName: "storeIssueActionsDialog"

    property int expiringCount: 0
    property int ttsCount: 0

    signal chosen(int choice)

    // A sheet on the window's whole width, also on a wide window.
    mobile: true
    width: LayoutScale.windowWidth
    height: content.implicitHeight
    bottomGap: 0

    StoreIssueActionsContent {
        id: content
        // The lower corners fall below the window.
        width: parent.width
        height: parent.height + radius
        expiringCount: sheet.expiringCount
        ttsCount: sheet.ttsCount
        onDismissed: sheet.close()
        onChosen: choice => {
            sheet.close()
            sheet.chosen(choice)
        }
    }
}
