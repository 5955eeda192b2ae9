import QtQuick
import Pelnari.Core

// The layout switch of a settings page that hands its layouts their inputs: the phone layout below
// 600 logical pixels of window width, the wide one otherwise, each made from its URL with
// `properties`. The page listens to the layout's signals through `item`.
Loader {
    id: loader

    required property url mobileSource
    required property url wideSource
    property var properties: ({})

    function load(mobile: bool) {
        loader.setSource(mobile ? loader.mobileSource : loader.wideSource, loader.properties)
    }

    readonly property bool mobile: LayoutScale.isMobile
    onMobileChanged: load(mobile)
    Component.onCompleted: load(mobile)
}
