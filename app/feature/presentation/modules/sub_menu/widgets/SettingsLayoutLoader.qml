import QtQuick
import Pelnari.Core

// The layout switch of a settings page that hands its layouts their inputs: the phone layout below
// 600 logical pixels of window width, the wide one otherwise, each made from its URL with
// `properties`. The shown layout's `leave` is the loader's; the page listens to its other
// signals through `item`.
Loader {
    id: loader

    required property url mobileSource
    required property url wideSource
    property var properties: ({})

    signal leave()

    function load(mobile: bool) {
        loader.setSource(mobile ? loader.mobileSource : loader.wideSource, loader.properties)
    }

    readonly property bool mobile: LayoutScale.isMobile
    onMobileChanged: load(mobile)
    Component.onCompleted: load(mobile)

    Connections {
        target: loader.item
        ignoreUnknownSignals: true
        function onLeave() { loader.leave() }
    }
}
