import QtQuick
import Pelnari.Core

// One soft shadow ring of a card.
Rectangle {
    required property Item card
    property real spread: 1
    property real down: 0
    property real cornerRadius: 8

    x: -spread
    y: -spread + down
    width: card.width + 2 * spread
    height: card.height + 2 * spread
    radius: cornerRadius + spread
    color: AppTheme.palette.cardShadow
}
