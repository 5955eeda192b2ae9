import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// One labelled value of an order card: the label on the left, the value on the right. A value
// with an action is a link; a message is the value's hover text (a long press on phones).
Item {
    id: field

    property string label: ""
    property string value: ""
    property string message: ""
    property bool linked: false
    property bool noticeHeld: false

    signal activated()

    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight)

    CustomText {
        id: labelText
        anchors.left: parent.left
        anchors.top: parent.top
        text: field.label
        fontSize: Scaled.sp(12)
        color: AppTheme.colors.hintColor
    }
    CustomText {
        id: valueText
        objectName: "orderFieldValue"
        anchors.right: parent.right
        anchors.top: parent.top
        width: Math.min(implicitWidth, field.width - labelText.implicitWidth - Scaled.w(16))
        horizontalAlignment: Text.AlignRight
        text: field.value !== "" ? field.value : "-"
        fontSize: Scaled.sp(12)
        font.weight: Font.DemiBold
        font.underline: field.linked
        color: field.linked ? AppTheme.palette.accent : AppTheme.textTheme.bodyMedium.color

        ToolTip.visible: field.message !== "" && (hover.hovered || field.noticeHeld)
        ToolTip.text: field.message

        HoverHandler {
            id: hover
            cursorShape: field.linked ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
        TapHandler {
            onTapped: if (field.linked) field.activated()
            onLongPressed: field.noticeHeld = true
            onPressedChanged: if (!pressed) field.noticeHeld = false
        }
    }
}
