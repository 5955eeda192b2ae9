import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// In-place many-of-many picker of named choices with an optional icon (stores with their
// marketplace logos). `items` and `selectedItems`: lists of {key, entry: {name, icon}}.
InPlaceMultiList {
    withIcons: true
    gapBelow: Scaled.h(8)
}
