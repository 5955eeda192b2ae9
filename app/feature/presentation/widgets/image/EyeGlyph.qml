import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The open eye of password inputs, in the icon colour, as wide as it is placed.
Item {
    id: eye

    KitGlyph {
        kind: KitGlyph.Eye
        size: eye.width
        color: AppTheme.colors.iconColor
    }
}
