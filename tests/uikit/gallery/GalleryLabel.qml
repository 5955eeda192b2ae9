import QtQuick
import Pelnari.Core

// A caption over a row of the gallery.
Text {
    color: ColorConstants.colorPrimaryGreyText
    font.family: AppTheme.fontFamily
    font.pixelSize: Scaled.sp(12)
}
