import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A form label in bold followed by a red "*".
Row {
    id: label

    property string text: ""

    spacing: Scaled.w(2)
    CustomText {
        text: label.text
        font.weight: Font.Bold
    }
    CustomText {
        text: "*"
        color: AppTheme.colors.error
        font.weight: Font.Bold
    }
}
