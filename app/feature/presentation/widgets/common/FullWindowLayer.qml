import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets

// A modal layer over the whole window, edge to edge, over the dim scrim; Escape closes it
// (the back key leaves the layer, not the page under it).
Popup {
    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    T.Overlay.modal: ModalSurround { color: AppTheme.palette.scrim }
    padding: 0
    closePolicy: Popup.CloseOnEscape
}
