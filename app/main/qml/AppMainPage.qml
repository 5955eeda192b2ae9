import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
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
        sourceComponent: Item {
            Rectangle {
                anchors.fill: parent
                color: AppTheme.colors.scaffoldBackgroundColor
                Behavior on color {
                    ColorAnimation { duration: AppTheme.switchDuration }
                }
            }

            StackView {
                id: navigator
                objectName: "rootNavigator"
                anchors.fill: parent
                initialItem: PlaceholderPage {}
                Component.onCompleted: page.appRoot.navigator = navigator
            }

            CustomToastHost {
                objectName: "toastHost"
                anchors.fill: parent
            }

            ToastHost {
                objectName: "plainToastHost"
                anchors.fill: parent
            }

            Connections {
                target: page.appRoot
                function onReplaceStackRequested(route) { navigator.replace(null, route) }
            }
        }
    }
}
