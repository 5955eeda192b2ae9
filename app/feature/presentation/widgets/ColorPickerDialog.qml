import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls as Controls
import Pelnari.Core
import Pelnari.Widgets

// A modal colour chooser over a 30 % black barrier that a tap does not close: a dialog 30 %
// of the window wide, or a bottom sheet on phones. finished() carries the picked colour, or
// null for none.
Popup {
    id: dialog

    readonly property bool mobile: LayoutScale.isMobile

    signal finished(var colour)

    // `start` may be undefined or null: the picker then starts on the standard blue.
    function show(start: var) {
        (contentItem as ColorPickerContent).choice.begin(start)
        open()
    }

    modal: true
    closePolicy: Popup.NoAutoClose
    width: mobile ? parent.width - 2 * Scaled.w(16) : Math.max(parent.width * 0.3, Scaled.w(320))
    x: (parent.width - width) / 2
    y: mobile ? parent.height - height - Scaled.h(16) : (parent.height - height) / 2
    padding: Scaled.r(16)
    Controls.Overlay.modal: ModalSurround {}
    background: Rectangle {
        radius: Scaled.r(16)
        color: dialog.mobile ? AppTheme.components.bottomSheetBackground
                             : AppTheme.components.dialogBackground
    }
    contentItem: ColorPickerContent {
        objectName: "colorPickerContent"
        onClosed: colour => {
            dialog.close()
            dialog.finished(colour)
        }
    }
}
