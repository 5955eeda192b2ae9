import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A wide reply screen's panel: the card 12 px inside the screen and, at its top, the title
// with its onboarding hint, cut short before the `buttons` at the right. The content goes
// under `header`.
CardBackground {
    id: panel

    property alias title: heading.title
    property alias titleName: heading.titleName
    property alias hint: heading.hint
    property alias hintName: heading.hintName
    property alias hintShown: heading.hintShown
    property alias buttons: end.data
    readonly property alias header: heading

    anchors.fill: parent
    anchors.margins: Scaled.r(12)
    radius: Scaled.r(16)

    PanelHeading {
        id: heading
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: end.left
        anchors.margins: Scaled.r(20)
    }
    Row {
        id: end
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Scaled.r(20)
        spacing: Scaled.w(12)
    }
}
