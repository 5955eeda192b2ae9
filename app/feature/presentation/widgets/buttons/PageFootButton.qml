import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A phone page's full-width button at its foot, `inset` in from the edges.
CustomButton {
    property real inset: Scaled.r(12)

    anchors.bottom: parent.bottom
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.margins: inset
    height: Scaled.h(44)
}
