pragma ComponentBehavior: Bound

import QtQuick
import Pelnari.Core

// Channel cards to come on phones: `count` cards `cardHeight` high, each drawing `card`.
Column {
    id: cards

    property int count: 2
    property real cardHeight: Scaled.h(64)
    required property Component card

    spacing: Scaled.h(12)

    Repeater {
        model: cards.count
        ChannelCard {
            tapEnabled: false
            width: cards.width
            height: cards.cardHeight
            Loader {
                anchors.fill: parent
                sourceComponent: cards.card
            }
        }
    }
}
