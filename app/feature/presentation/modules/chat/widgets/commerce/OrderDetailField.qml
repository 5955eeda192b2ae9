import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One line of the order detail's info block: the label in a column of fixed width, ":" and
// the value, which wraps and can be selected and copied.
Item {
    id: field

    property string label: ""
    property string value: ""
    property bool bold: false
    property color valueColor: AppTheme.textTheme.bodyMedium.color

    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight)

    CustomText {
        id: labelText
        width: LayoutScale.isMobile ? Scaled.w(80) : Scaled.w(120)
        text: field.label
        fontSize: Scaled.sp(13)
    }
    CustomText {
        id: colon
        anchors.left: labelText.right
        anchors.leftMargin: Scaled.w(8)
        text: ":"
        fontSize: Scaled.sp(13)
    }
    TextEdit {
        id: valueText
        objectName: "orderDetailFieldValue"
        anchors.left: colon.right
        anchors.leftMargin: Scaled.w(8)
        anchors.right: parent.right
        readOnly: true
        selectByMouse: true
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        text: field.value
        color: field.valueColor
        font.family: AppTheme.fontFamily
        font.pixelSize: Scaled.sp(13)
        font.weight: field.bold ? Font.Bold : Font.Normal
        selectionColor: AppTheme.components.selectionColor
    }
}
