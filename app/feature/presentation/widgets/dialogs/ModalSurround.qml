import QtQuick
import Pelnari.Core

// The dimmed surround of a modal dialog, sheet or full-window page (its `T.Overlay.modal`):
// it takes the presses beside the layer, and keeps the second press of a double click that
// closed the layer off what lies beneath.
Rectangle {
    color: AppTheme.palette.dim

    ModalLayer {}
}
