import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets

// One row of a time wheel: two digits, the centred one in the primary colour and larger.
Text {
    id: entry
    textFormat: Text.PlainText
    required property int index
    required property Tumbler wheel
    // The wheel is gone first while a picker closes.
    readonly property bool centred: wheel !== null && index === wheel.currentIndex
    text: PickerRules.twoDigits(index)
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    font.family: AppTheme.fontFamily
    font.pixelSize: Scaled.sp(20)
    scale: centred ? 1.2 : 1
    color: centred ? AppTheme.colors.primary : AppTheme.textTheme.bodyMedium.color
    opacity: centred ? 1 : 0.25
    // A tap above the centre row asks for one turn back, below it one turn on.
    signal turnRequested(int delta)

    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (entry.Tumbler.displacement !== 0)
                entry.turnRequested(entry.Tumbler.displacement > 0 ? -1 : 1)
        }
    }
}
