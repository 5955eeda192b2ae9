import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A coloured circle with a person's initials ("B" when the name gives none).
Rectangle {
    id: initial

    property string name: ""
    property real fontSize: Scaled.sp(14)

    radius: Math.min(width, height) / 2
    color: AppTheme.colors.primary

    Text {
        objectName: "initialsText"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: ImageKind.initials(initial.name)
        color: AppTheme.palette.onFill
        font.family: AppTheme.fontFamily
        font.weight: Font.Bold
        font.pixelSize: initial.fontSize
    }
}
