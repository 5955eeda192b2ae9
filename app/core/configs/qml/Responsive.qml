import QtQuick
import Pelnari.Core

// The layout switch: the phone child below 600 logical pixels of window width, the wide
// child otherwise; an empty box when that child is absent. It follows the window's width,
// not the space of its parent, so every switch in the tree flips together.
Item {
    id: responsive

    property Component mobile: null
    property Component tablet: null
    // The child shown now.
    readonly property Item item: content.item as Item

    Loader {
        id: content
        objectName: "responsiveContent"
        anchors.fill: parent
        sourceComponent: LayoutScale.isMobile ? responsive.mobile : responsive.tablet
    }
}
