import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply

// The wide add and edit panel of a reply: on two thirds of the width the title with the way
// back and Save, and under them the form's `fields`, scrolled; on the rest a line and the live
// preview. Names for tests: <name>Title, <name>Back, <name>Save.
Rectangle {
    id: panel

    property string name: ""
    property string title: ""
    property string cancelTitle: ""
    property string saveTitle: ""
    property real buttonWidth: Scaled.w(110)
    property real buttonHeight: Scaled.h(40)
    property bool saveVisible: true
    property bool saveLoading: false
    property alias fieldSpacing: fieldColumn.spacing
    property string previewTitle: ""
    property string previewContent: ""
    property string previewImage: ""
    property string previewName: "quickReplyPreviewBubble"
    default property alias fields: fieldColumn.data

    signal cancel()
    signal save()

    radius: Scaled.r(16)
    color: AppTheme.colors.cardColor

    // Takes the taps that would reach the list below, and the keyboard focus.
    MouseArea { anchors.fill: parent; onClicked: panel.forceActiveFocus() }

    Item {
        id: left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: parent.width * 2 / 3

        PanelHeader {
            id: titleRow
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Scaled.r(20)
            titleName: panel.name + "Title"
            title: panel.title
            titleSize: Scaled.sp(18)
            FormButtons {
                cancelName: panel.name + "Back"
                saveName: panel.name + "Save"
                cancelTitle: panel.cancelTitle
                saveTitle: panel.saveTitle
                buttonWidth: panel.buttonWidth
                buttonHeight: panel.buttonHeight
                saveVisible: panel.saveVisible
                saveLoading: panel.saveLoading
                onCancel: panel.cancel()
                onSave: panel.save()
            }
        }

        Flickable {
            id: scroller
            anchors.top: titleRow.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Scaled.r(20)
            contentHeight: fieldColumn.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: CustomScrollbar {}

            Column {
                id: fieldColumn
                width: scroller.width - Scaled.w(12)
                spacing: Scaled.h(12)
            }
        }
    }
    QuickReplyPreviewPane {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: left.right
        anchors.right: parent.right
        title: panel.previewTitle
        content: panel.previewContent
        imagePath: panel.previewImage
        previewName: panel.previewName
    }
}
