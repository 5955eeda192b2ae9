import QtQuick
import Pelnari.Core

// A placeholder block with a light sweeping across it.
Rectangle {
    id: shimmer

    property color baseColor: AppTheme.palette.shimmerBase
    property color highlight: AppTheme.palette.shimmerHighlight

    implicitWidth: parent ? parent.width : 0
    radius: Scaled.r(4)
    color: baseColor
    clip: true

    Rectangle {
        id: sweep
        width: shimmer.width * 0.4
        height: shimmer.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.5; color: shimmer.highlight }
            GradientStop { position: 1; color: "transparent" }
        }
        NumberAnimation on x {
            from: -sweep.width; to: shimmer.width
            duration: 1200; loops: Animation.Infinite
            running: shimmer.visible
        }
    }
}
