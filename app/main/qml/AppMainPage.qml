import QtQuick
import Pelnari.Core
import Pelnari.Main

// The root page: nothing until the window reports a size, then the scaled application with
// the root navigator and, above every page, the toast layer.
Item {
    id: page

    required property AppRoot appRoot

    Loader {
        id: content
        objectName: "appContent"
        anchors.fill: parent
        active: LayoutScale.ready
    }

    Component.onCompleted: content.setSource(Qt.resolvedUrl("AppContent.qml"), { appRoot: page.appRoot })
}
