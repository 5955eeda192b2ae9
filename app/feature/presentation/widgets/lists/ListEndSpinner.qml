import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// The spinner under a list's last row while a further page loads, in the view's bottom margin:
// Qt 6.4 cannot make a footer in a file under "ComponentBehavior: Bound". `ring` draws the
// kit's progress ring, else the platform's busy indicator.
Item {
    id: end

    required property Flickable view
    property bool busy: false
    property bool ring: false
    property string name: ""

    parent: view
    anchors.bottom: parent.bottom
    width: parent.width
    height: view.bottomMargin

    BusyIndicator {
        objectName: end.ring ? "" : end.name
        anchors.centerIn: parent
        width: Scaled.r(20); height: width
        running: !end.ring && end.busy
        visible: !end.ring && end.busy
    }
    AppLoading {
        objectName: end.ring ? end.name : ""
        anchors.centerIn: parent
        visible: end.ring && end.busy
        ringWidth: Scaled.r(20)
        ringHeight: Scaled.r(20)
    }
}
