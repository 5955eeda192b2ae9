import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The wide layout of an account page: the way back and Save at the top right (a `title` at
// their left when given), the fields under them, scrolled, and a ring in the middle while `busy`.
Item {
    id: layout

    property string title: ""
    property string cancelName: ""
    property string saveName: ""
    property string cancelTitle: qsTrId("account_return")
    property bool buttonsVisible: true
    property bool saveLoading: false
    property bool busy: false
    property string busyName: ""
    // Between the buttons and the fields.
    property real fieldsGap: Scaled.h(24)
    property real fieldsMaxWidth: Infinity
    property alias spacing: fieldColumn.spacing
    default property alias fields: fieldColumn.data

    signal cancel()
    signal save()

    CustomText {
        visible: layout.title !== ""
        anchors.left: parent.left
        anchors.right: actions.left
        anchors.verticalCenter: actions.verticalCenter
        anchors.leftMargin: Scaled.w(24)
        text: layout.title
        fontSize: Scaled.sp(20)
        font.bold: true
    }
    FormButtons {
        id: actions
        visible: layout.buttonsVisible
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Scaled.r(24)
        cancelName: layout.cancelName
        saveName: layout.saveName
        cancelTitle: layout.cancelTitle
        saveTitle: qsTrId("account_save")
        saveLoading: layout.saveLoading
        onCancel: layout.cancel()
        onSave: layout.save()
    }
    Flickable {
        anchors.top: layout.buttonsVisible ? actions.bottom : parent.top
        anchors.topMargin: layout.fieldsGap
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: fieldColumn.implicitHeight + Scaled.h(24)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: fieldColumn
            x: Scaled.w(24)
            width: Math.min(parent.width - 2 * Scaled.w(24), layout.fieldsMaxWidth)
            spacing: Scaled.h(24)
        }
    }
    ProgressRing {
        objectName: layout.busyName
        anchors.centerIn: parent
        width: Scaled.r(28)
        height: width
        visible: layout.busy
    }
}
