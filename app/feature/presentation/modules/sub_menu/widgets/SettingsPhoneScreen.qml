import QtQuick
import Pelnari.Core
import Pelnari.SubMenu

// A phone settings layout: the app bar with the page's title and its back arrow (`leave`),
// the content under it between side margins.
Item {
    id: screen

    property string title: ""
    default property alias content: body.data

    signal leave()

    SettingsAppBar {
        id: bar
        width: parent.width
        title: screen.title
        onBackRequested: screen.leave()
    }
    Item {
        id: body
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Scaled.r(16)
        anchors.rightMargin: Scaled.r(16)
    }
}
