import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets

// A modal dialog over the window: centred on a wide window, a sheet `bottomGap` above the
// bottom edge on a phone, `wideWidth` wide at most and 16 px off the window's sides. Only
// what the page closes it with closes it, unless it sets another `closePolicy`.
Popup {
    property bool mobile: LayoutScale.isMobile
    property real wideWidth: Scaled.w(400)
    property real bottomGap: Scaled.h(16)

    parent: T.Overlay.overlay
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: mobile ? LayoutScale.windowWidth - 2 * Scaled.w(16)
                  : Math.min(wideWidth, LayoutScale.windowWidth - 2 * Scaled.w(16))
    x: (LayoutScale.windowWidth - width) / 2
    y: mobile ? LayoutScale.windowHeight - height - bottomGap : (LayoutScale.windowHeight - height) / 2
    background: Item {}
    T.Overlay.modal: ModalSurround {}
}
