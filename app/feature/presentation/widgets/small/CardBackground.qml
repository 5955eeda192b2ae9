import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The shared card look: the dialog colour, rounded corners and a soft shadow under it.
Item {
    id: card

    property color color: AppTheme.components.dialogBackground.a > 0
                          ? AppTheme.components.dialogBackground : AppTheme.colors.cardColor
    property real radius: Scaled.r(8)

    // The shadows: black at a few percent, spreading downwards.
    CardShadow { card: card; spread: 1; down: 0; cornerRadius: card.radius }
    CardShadow { card: card; spread: 2; down: 2; cornerRadius: card.radius }
    CardShadow { card: card; spread: 4; down: 4; cornerRadius: card.radius }
    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: card.color
    }
}
