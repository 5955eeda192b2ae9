import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// What an entry of the inbox's actions menu shows: its icon, then its text.
Row {
    id: label

    required property url iconSource
    required property color tint
    required property string text
    required property color textColor

    spacing: Scaled.w(10)
    leftPadding: Scaled.w(4)

    TintedImage {
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.r(18)
        height: width
        picture: label.iconSource
        tint: label.tint
    }
    CustomText {
        anchors.verticalCenter: parent.verticalCenter
        text: label.text
        fontSize: Scaled.sp(13)
        color: label.textColor
    }
}
