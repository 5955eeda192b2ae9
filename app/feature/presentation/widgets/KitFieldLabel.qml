import QtQuick
import Pelnari.Core

// A field's label with the red "*" of a required field.
Row {
    id: fieldLabel
    property string text: ""
    property bool isRequired: false
    property real fontSize: Scaled.sp(12)
    visible: text !== ""
    spacing: Scaled.w(2)

    Text {
        textFormat: Text.PlainText
        text: fieldLabel.text
        font.family: AppTheme.fontFamily
        font.pixelSize: fieldLabel.fontSize
        color: AppTheme.textTheme.bodySmall.color
    }
    Text {
        textFormat: Text.PlainText
        visible: fieldLabel.isRequired
        text: "*"
        color: AppTheme.palette.requiredMark
        font.pixelSize: Scaled.sp(12)
    }
}
