import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The phone layout of an account page: the title bar, then the fields one under another with
// Save (`saveName`) under them, scrolled together, and a ring in the middle while `busy`.
Item {
    id: layout

    property string title: ""
    property real spacing: Scaled.h(24)
    property string saveName: ""
    property bool saveVisible: true
    property bool saveLoading: false
    property bool busy: false
    property alias trailing: bar.trailing
    default property alias fields: fieldColumn.data

    signal back()
    signal save()

    FormAppBar {
        id: bar
        width: parent.width
        title: layout.title
        onBack: layout.back()
    }
    Flickable {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.implicitHeight + 2 * Scaled.h(16)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: column
            x: Scaled.w(16)
            y: Scaled.h(16)
            width: parent.width - 2 * Scaled.w(16)
            spacing: layout.spacing
            Column {
                id: fieldColumn
                width: parent.width
                spacing: layout.spacing
            }
            CustomButton {
                objectName: layout.saveName
                visible: layout.saveVisible
                width: parent.width
                height: Scaled.h(44)
                title: qsTrId("account_save")
                isLoading: layout.saveLoading
                onTap: layout.save()
            }
        }
    }
    ProgressRing {
        anchors.centerIn: parent
        width: Scaled.r(28)
        height: width
        visible: layout.busy
    }
}
