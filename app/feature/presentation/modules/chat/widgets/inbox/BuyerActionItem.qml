import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One entry of the phone actions overlay: its icon, then its text, with a tap highlight.
Rectangle {
    id: item

    property url iconSource
    property color tint: AppTheme.colors.iconColor
    property color textColor: AppTheme.textTheme.bodyMedium.color
    property string text: ""

    signal tapped()

    implicitHeight: Scaled.h(44)
    color: tap.pressed ? AppTheme.colors.hoverColor : "transparent"

    Row {
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(16)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.w(8)

        TintedImage {
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(18)
            height: width
            picture: item.iconSource
            tint: item.tint
        }
        CustomText {
            anchors.verticalCenter: parent.verticalCenter
            text: item.text
            fontSize: Scaled.sp(13)
            color: item.textColor
        }
    }
    TapHandler {
        id: tap
        onTapped: item.tapped()
    }
}
