import QtQuick
import Pelnari.Core

// A field's label above it ("Email", "Password").
Text {
    textFormat: Text.PlainText
    color: AppTheme.textTheme.bodyMedium.color
    font.family: AppTheme.fontFamily
    font.pixelSize: Scaled.sp(14)
    font.weight: Font.Medium
}
