import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// Stands where a module's own page goes: its title, centred.
Item {
    id: placeholder

    property string title: ""

    CustomText {
        objectName: "modulePlaceholderTitle"
        anchors.centerIn: parent
        text: placeholder.title
        fontSize: Scaled.sp(18)
        color: AppTheme.colors.hintColor
    }
}
