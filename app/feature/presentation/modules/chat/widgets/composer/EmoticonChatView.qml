import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The emoji panel above the composer: a chosen emoji goes straight into the composer's text,
// which then follows the composer's own rules (the length counter among them).
Rectangle {
    id: panel
    objectName: "emoticonChatView"

    // The composer's text field.
    property Item field: null

    implicitHeight: LayoutScale.windowHeight * 0.35
    radius: Scaled.r(12)
    color: AppTheme.colors.cardColor
    border.color: AppTheme.colors.dividerColor

    EmoticonPicker {
        objectName: "emoticonPicker"
        anchors.fill: parent
        anchors.margins: Scaled.r(8)
        field: panel.field
        columns: LayoutScale.windowWidth > 1700 ? 20 : 12
    }
}
