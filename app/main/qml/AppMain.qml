import QtQuick
import QtQuick.Window
import Pelnari.Main

Window {
    id: root
    objectName: "appMainWindow"
    width: 900
    height: 600
    visible: true
    title: Qt.application.displayName
}
