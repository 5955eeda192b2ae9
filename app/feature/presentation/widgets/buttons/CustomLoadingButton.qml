import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The busy stand-in for a form's submit button while its request runs; it does nothing.
Rectangle {
    radius: Scaled.r(8)
    color: AppTheme.colors.primary
    implicitWidth: Scaled.w(120)
    implicitHeight: Scaled.h(40)

    ProgressRing {
        anchors.centerIn: parent
        width: Scaled.r(18); height: width
        color: AppTheme.palette.onFill
        strokeWidth: 1.5
    }
}
