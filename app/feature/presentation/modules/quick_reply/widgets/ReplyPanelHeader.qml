import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The top of a wide reply panel: the title with its onboarding hint at the left, cut short
// before its buttons, which stand in a row at the right.
Item {
    id: header

    property alias title: heading.title
    property alias titleName: heading.titleName
    property alias hint: heading.hint
    property alias hintName: heading.hintName
    property alias hintShown: heading.hintShown
    default property alias buttons: end.data

    height: heading.height

    PanelHeading {
        id: heading
        anchors.left: parent.left
        anchors.right: end.left
        anchors.rightMargin: Scaled.r(20)
    }
    Row {
        id: end
        anchors.right: parent.right
        spacing: Scaled.w(12)
    }
}
