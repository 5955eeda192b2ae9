import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A row of the wide profile form: the required field's label in the first quarter, then the
// field given as its child.
Row {
    property alias label: caption.text

    KitFieldLabel {
        id: caption
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.25
        isRequired: true
        fontSize: Scaled.sp(14)
    }
}
