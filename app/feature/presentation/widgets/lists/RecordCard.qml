import QtQuick
import Pelnari.Core

// The frame of a record's phone card: the card colour, curved corners and, in the light
// theme, a thin border. A tap on it is `tapped`; a mouse area, not a tap handler, so that a
// page opened over the list does not pass taps down.
Rectangle {
    id: card

    signal tapped()

    radius: Scaled.r(12)
    color: AppTheme.colors.cardColor
    border.width: AppTheme.dark ? 0 : 1
    border.color: AppTheme.colors.dividerColor

    MouseArea { anchors.fill: parent; onClicked: card.tapped() }
}
