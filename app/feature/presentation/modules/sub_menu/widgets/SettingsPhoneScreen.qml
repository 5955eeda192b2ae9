import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A phone settings layout: the app bar with the page's title and its back arrow (`leave`),
// the content under it between side margins of `inset`.
Item {
    id: screen

    property string title: ""
    property real inset: Scaled.r(16)
    default property alias content: body.data

    signal leave()

    FormAppBar {
        id: bar
        width: parent.width
        implicitHeight: Scaled.h(52)
        color: "transparent"
        backName: "settingsBack"
        titleName: "settingsAppBarTitle"
        arrowWidth: Scaled.h(48)
        glyphSize: Scaled.r(20)
        endMargin: Scaled.w(16)
        lineInset: 0
        title: screen.title
        onBack: screen.leave()
    }
    Item {
        id: body
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: screen.inset
        anchors.rightMargin: screen.inset
    }
}
