import QtQuick
import Pelnari.Core
import Pelnari.Chat

// A mark of a row's last message that rows seldom have: the inbox glyph `kind`, 14 px in the
// icon colour, made only while `shown` (a Row skips it otherwise). `name` names the glyph.
Loader {
    id: mark

    property int kind: InboxGlyph.Auto
    property bool shown: false
    property string name: ""

    anchors.verticalCenter: parent.verticalCenter
    active: shown
    visible: active
    sourceComponent: InboxGlyph {
        objectName: mark.name
        kind: mark.kind
        size: Scaled.r(14)
        color: AppTheme.colors.iconColor
    }
}
