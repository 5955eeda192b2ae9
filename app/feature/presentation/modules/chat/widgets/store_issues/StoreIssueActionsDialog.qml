import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets

// The choice sheet along the bottom of a phone when both kinds of store problems exist. Only
// its cross or a choice closes it; `chosen` carries 1 (expiring stores) or 2 (stores to bind),
// the cross nothing.
Popup {
    id: sheet
    objectName: "storeIssueActionsDialog"

    property int expiringCount: 0
    property int ttsCount: 0

    signal chosen(int choice)

    parent: T.Overlay.overlay
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: LayoutScale.windowWidth
    height: content.implicitHeight
    x: 0
    y: LayoutScale.windowHeight - height
    background: Item {}
    T.Overlay.modal: ModalSurround {}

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
