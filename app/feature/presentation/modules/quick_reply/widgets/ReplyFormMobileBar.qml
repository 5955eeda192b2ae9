import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The title bar of a phone reply form: a cross that leaves, the title, and at the right end the
// "Preview" link (`previewVisible`). Names for tests: <name>Back, <name>Title, <name>Preview.
Item {
    id: bar

    property string name: ""
    property string title: ""
    property string previewTitle: ""
    property bool previewVisible: true
    property color closeTint: "transparent"
    // How far a tap beside the link still counts.
    property real previewTapMargin: 0

    signal back()
    signal preview()

    height: Scaled.h(52)

    SquareIconButton {
        id: close
        objectName: bar.name + "Back"
        width: Scaled.r(32)
        height: Scaled.r(32)
        radius: Scaled.r(8)
        color: "transparent"
        iconSize: Scaled.r(18)
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(8)
        anchors.verticalCenter: parent.verticalCenter
        icon: ImagesPath.url("assets/svg/ic_close.svg")
        tint: bar.closeTint
        onTap: bar.back()
    }
    CustomText {
        objectName: bar.name + "Title"
        anchors.left: close.right
        anchors.leftMargin: Scaled.w(8)
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        fontSize: Scaled.sp(17)
        font.weight: Font.Bold
    }
    CustomText {
        objectName: bar.name + "Preview"
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(16)
        anchors.verticalCenter: parent.verticalCenter
        visible: bar.previewVisible
        text: bar.previewTitle
        color: AppTheme.colors.primary
        font.weight: Font.Bold
        MouseArea {
            anchors.fill: parent
            anchors.margins: -bar.previewTapMargin
            onClicked: bar.preview()
        }
    }
}
