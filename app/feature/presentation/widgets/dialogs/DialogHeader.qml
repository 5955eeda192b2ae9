import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A dialog's title bar: the title and a close cross, over a divider line unless `divided` is off. The cross closes
// `dialog` when one is given; it always reports `closeClicked`.
Rectangle {
    id: header

    property string title: ""
    property real fontSize: Scaled.sp(16)
    property var dialog: null
    property bool divided: true
    // Names the cross for tests of dialogs with several headers.
    property string closeName: "dialogHeaderClose"

    signal closeClicked()

    readonly property real padding: LayoutScale.isMobile ? 16 : 18

    color: "transparent"
    implicitWidth: Scaled.w(300)
    implicitHeight: Math.max(label.implicitHeight, close.height) + 2 * Scaled.h(padding)

    Text {
        id: label
        objectName: "dialogHeaderTitle"
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(16)
        anchors.right: close.left
        anchors.rightMargin: Scaled.w(8)
        anchors.verticalCenter: parent.verticalCenter
        text: header.title
        elide: Text.ElideRight
        color: AppTheme.textTheme.bodyMedium.color
        font.family: AppTheme.fontFamily
        font.pixelSize: header.fontSize
        font.weight: Font.Bold
    }
    CloseCrossButton {
        id: close
        objectName: header.closeName
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(16)
        anchors.verticalCenter: parent.verticalCenter
        drawn: true
        width: Scaled.r(22)
        onTap: {
            if (header.dialog)
                header.dialog.close()
            header.closeClicked()
        }
    }
    Rectangle {
        visible: header.divided
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: AppTheme.colors.dividerColor
    }
}
