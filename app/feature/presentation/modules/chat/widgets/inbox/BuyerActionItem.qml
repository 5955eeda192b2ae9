import QtQuick
import Pelnari.Core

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

    // The menu entries' icon and text, set closer.
    ActionsEntryLabel {
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(16)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.w(8)
        leftPadding: 0
        iconSource: item.iconSource
        tint: item.tint
        text: item.text
        textColor: item.textColor
    }
    TapHandler {
        id: tap
        onTapped: item.tapped()
    }
}
