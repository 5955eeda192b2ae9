import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A centred progress ring filling the space it is given.
Item {
    property real ringWidth: Scaled.r(32)
    property real ringHeight: Scaled.r(32)

    ProgressRing {
        objectName: "appLoadingRing"
        anchors.centerIn: parent
        width: parent.ringWidth - 2 * Scaled.r(2)
        height: parent.ringHeight - 2 * Scaled.r(2)
        strokeWidth: Scaled.r(4)
        trackColor: AppTheme.palette.primaryTrack
        color: AppTheme.colors.primary
    }
}
