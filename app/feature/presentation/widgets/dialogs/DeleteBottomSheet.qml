import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The delete question as a panel for a bottom sheet that the caller shows itself. Both
// buttons ask the caller to close its sheet; delete then reports the answer.
Item {
    id: sheet

    property string message: ""

    signal closeRequested()
    signal deleteConfirmed()

    implicitHeight: panel.implicitHeight + 2 * Scaled.h(24)

    DeleteQuestion {
        id: panel
        anchors.fill: parent
        anchors.leftMargin: Scaled.w(16)
        anchors.rightMargin: Scaled.w(16)
        anchors.topMargin: Scaled.h(24)
        anchors.bottomMargin: Scaled.h(24)
        message: sheet.message
        mobile: true
        sheet: true
        onCancel: sheet.closeRequested()
        onDeleteConfirmed: { sheet.closeRequested(); sheet.deleteConfirmed() }
    }
}
