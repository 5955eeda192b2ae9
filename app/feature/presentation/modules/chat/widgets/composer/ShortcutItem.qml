import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One quick reply in the shortcut picker: its code over its content; highlighted while it
// has the keyboard focus. A tap picks it.
Rectangle {
    id: item
    objectName: "shortcutItem"

    required property var shortcut
    property bool focused: false
    signal pick(var shortcut)

    implicitHeight: Scaled.h(56)
    color: item.focused || area.containsMouse ? AppTheme.colors.hoverColor : "transparent"
    border.color: item.focused ? AppTheme.colors.primaryColor : "transparent"
    radius: Scaled.r(6)

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: Scaled.w(12)
        anchors.rightMargin: Scaled.w(12)
        spacing: Scaled.h(2)

        CustomText {
            width: parent.width
            text: item.shortcut.shortcutCode ?? ""
            fontSize: Scaled.sp(13)
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        CustomText {
            width: parent.width
            text: item.shortcut.content ?? ""
            fontSize: Scaled.sp(12)
            color: AppTheme.colors.hintColor
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
    MouseArea {
        id: area
        objectName: "shortcutItemArea"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: item.pick(item.shortcut)
    }
}
