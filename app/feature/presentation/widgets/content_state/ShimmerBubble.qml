import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One placeholder bubble of MessageShimmer: incoming at the left with a square bottom-left
// corner, outgoing at the right with a square bottom-right corner, or a centred date pill.
Item {
    id: bubble

    enum Side { Incoming, Outgoing, Date }

    property int side: ShimmerBubble.Incoming
    property real bubbleWidth: 100
    property real bubbleHeight: 30
    property real spaceBelow: 6
    property color baseColor: AppTheme.palette.shimmer

    width: parent ? parent.width : 0
    height: Scaled.h(bubbleHeight) + Scaled.h(spaceBelow)

    CustomShimmer {
        id: block
        width: Math.min(Scaled.w(bubble.bubbleWidth), bubble.width)
        height: Scaled.h(bubble.bubbleHeight)
        x: bubble.side === ShimmerBubble.Incoming ? 0
           : bubble.side === ShimmerBubble.Outgoing ? bubble.width - width
           : (bubble.width - width) / 2
        radius: bubble.side === ShimmerBubble.Date ? Scaled.r(4) : Scaled.r(8)
        baseColor: bubble.baseColor
    }
    // The square corner at the speaker's side.
    Rectangle {
        visible: bubble.side !== ShimmerBubble.Date
        width: block.radius; height: block.radius
        x: bubble.side === ShimmerBubble.Incoming ? block.x : block.x + block.width - width
        y: block.y + block.height - height
        color: bubble.baseColor
    }
}
