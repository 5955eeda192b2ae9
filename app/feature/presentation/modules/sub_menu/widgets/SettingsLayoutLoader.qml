import QtQuick
import Pelnari.Auth

// The layout switch of a settings page (LayoutLoader) whose shown layout's `leave` is its own;
// the page listens to the layout's other signals through `item`.
LayoutLoader {
    id: loader

    signal leave()

    Connections {
        target: loader.item
        ignoreUnknownSignals: true
        function onLeave() { loader.leave() }
    }
}
