import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The body of an asked-about order or product: its picture and two lines.
Rectangle {
    id: body

    property var picture: null
    property string firstLine: ""
    property string secondLine: ""

    implicitHeight: Scaled.r(36) + 2 * Scaled.h(6)
    radius: Scaled.r(6)
    color: AppTheme.components.inputFill

    CustomImage {
        id: image
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(6)
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.r(36)
        height: width
        source: body.picture
    }
    Column {
        anchors.left: image.right
        anchors.leftMargin: Scaled.w(8)
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(6)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.h(2)
        CustomText {
            objectName: "pinnedItemFirstLine"
            width: parent.width
            text: body.firstLine
            maxLines: 1
            fontSize: Scaled.sp(12)
            font.weight: Font.DemiBold
        }
        CustomText {
            width: parent.width
            visible: text !== ""
            text: body.secondLine
            maxLines: 1
            fontSize: Scaled.sp(11)
            color: AppTheme.colors.hintColor
        }
    }
}
