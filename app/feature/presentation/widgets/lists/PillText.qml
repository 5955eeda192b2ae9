import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A short text on a pale pill, as a phone card's role or count.
Rectangle {
    id: pill

    property alias text: label.text
    property alias textName: label.objectName
    readonly property alias label: label

    width: label.implicitWidth + Scaled.w(16)
    height: Scaled.h(24)
    radius: height / 2
    color: AppTheme.colors.highlightColor

    CustomText {
        id: label
        anchors.centerIn: parent
        fontSize: Scaled.sp(12)
    }
}
