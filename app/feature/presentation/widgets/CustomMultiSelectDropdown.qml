import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// In-place many-of-many picker of plain labels (groups, agents). `items` and `selectedItems`:
// lists of {key, entry: label}.
InPlaceMultiList {
    withIcons: false
    chipFontSize: Scaled.sp(14)
    gapBelow: Scaled.h(4)
}
