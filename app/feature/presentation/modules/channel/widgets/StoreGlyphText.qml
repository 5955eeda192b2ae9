import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A small line picture of a phone store card before its text, both centred on the row.
Row {
    property alias kind: glyph.kind
    property alias text: label.text
    property alias textName: label.objectName

    spacing: Scaled.w(6)

    StoreItemGlyph {
        id: glyph
        anchors.verticalCenter: parent.verticalCenter
    }
    CustomText {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        fontSize: Scaled.sp(12)
    }
}
