import QtQuick
import Pelnari.Core

// A wide reply form's row: the required label in a fixed column, the field (the child
// declared in it) on the rest of the width.
Row {
    id: row

    property alias label: requiredLabel.text
    property real labelTop: Scaled.h(8)
    readonly property real labelWidth: Scaled.w(190)
    readonly property real fieldWidth: width - labelWidth

    width: parent.width

    RequiredLabel {
        id: requiredLabel
        width: row.labelWidth
        y: row.labelTop
    }
}
