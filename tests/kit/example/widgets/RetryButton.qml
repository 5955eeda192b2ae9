import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core

// The raised button of the theme with the retry text.
Button {
    id: button

    text: qsTrId("retry")
    horizontalPadding: Scaled.w(AppTheme.components.buttonPaddingHorizontal)
    verticalPadding: Scaled.h(8)
    font.family: AppTheme.fontFamily
    font.pixelSize: Scaled.sp(14)
    font.weight: Font.Medium
    palette.buttonText: AppTheme.components.raisedForeground
    background: Rectangle {
        radius: Scaled.r(AppTheme.components.raisedRadius)
        color: AppTheme.components.raisedBackground
        opacity: button.down ? 0.85 : 1
    }
}
