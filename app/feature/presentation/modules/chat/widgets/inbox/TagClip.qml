import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// A tag chip: a price-tag icon and the label in bold on the tag's colour.
Rectangle {
    id: chip

    property alias text: label.text
    property color ink: AppTheme.palette.onFill
    property real fontSize: Scaled.sp(8)

    implicitWidth: content.implicitWidth + Scaled.w(8)
    implicitHeight: content.implicitHeight + Scaled.h(2)
    radius: Scaled.r(4)

    Row {
        id: content
        anchors.centerIn: parent
        spacing: Scaled.w(2)
        InboxGlyph {
            anchors.verticalCenter: parent.verticalCenter
            kind: InboxGlyph.Tag
            size: chip.fontSize + 2
            color: chip.ink
        }
        CustomText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            fontSize: chip.fontSize
            font.weight: Font.Bold
            color: chip.ink
        }
    }
}
