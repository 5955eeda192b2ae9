import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A conversation thread still loading: ten shimmering bubbles, incoming on the left,
// outgoing on the right, a date pill in the middle.
Flickable {
    id: thread

    // Opaque, so the square corners blend with their bubbles.
    property color baseColor: AppTheme.palette.shimmer
    property real padding: Scaled.r(16)

    contentHeight: column.implicitHeight + 2 * padding
    clip: true

    Column {
        id: column
        x: thread.padding
        y: thread.padding
        width: thread.width - 2 * thread.padding

        ShimmerBubble { side: ShimmerBubble.Incoming; bubbleWidth: 100; bubbleHeight: 50; spaceBelow: 6; baseColor: thread.baseColor }
        ShimmerBubble { side: ShimmerBubble.Incoming; bubbleWidth: 250; bubbleHeight: 30; spaceBelow: 6; baseColor: thread.baseColor }
        ShimmerBubble { side: ShimmerBubble.Incoming; bubbleWidth: 250; bubbleHeight: 70; spaceBelow: 18; baseColor: thread.baseColor }
        ShimmerBubble { side: ShimmerBubble.Date; bubbleWidth: 100; bubbleHeight: 20; spaceBelow: 18; baseColor: thread.baseColor }
        ShimmerBubble { side: ShimmerBubble.Outgoing; bubbleWidth: 250; bubbleHeight: 40; spaceBelow: 6; baseColor: thread.baseColor }
        ShimmerBubble { side: ShimmerBubble.Outgoing; bubbleWidth: 150; bubbleHeight: 70; spaceBelow: 6; baseColor: thread.baseColor }
        ShimmerBubble { side: ShimmerBubble.Outgoing; bubbleWidth: 170; bubbleHeight: 30; spaceBelow: 6; baseColor: thread.baseColor }
        ShimmerBubble { side: ShimmerBubble.Incoming; bubbleWidth: 200; bubbleHeight: 30; spaceBelow: 6; baseColor: thread.baseColor }
        ShimmerBubble { side: ShimmerBubble.Incoming; bubbleWidth: 230; bubbleHeight: 20; spaceBelow: 6; baseColor: thread.baseColor }
        ShimmerBubble { side: ShimmerBubble.Outgoing; bubbleWidth: 150; bubbleHeight: 70; spaceBelow: 6; baseColor: thread.baseColor }
    }
}
