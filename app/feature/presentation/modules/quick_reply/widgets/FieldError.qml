import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The line under a form field with a problem: a small red warning and the text.
Row {
    id: line

    property string text: ""
    property real fontSize: Scaled.sp(12)

    visible: text !== ""
    height: visible ? Scaled.h(18) : 0
    spacing: Scaled.w(4)
    TintedImage {
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.r(12)
        height: Scaled.r(12)
        picture: ImagesPath.url("assets/svg/fe_warning.svg")
        tint: AppTheme.colors.error
    }
    CustomText {
        objectName: line.objectName + "Text"
        anchors.verticalCenter: parent.verticalCenter
        text: line.text
        color: AppTheme.colors.error
        fontSize: line.fontSize
    }
}
