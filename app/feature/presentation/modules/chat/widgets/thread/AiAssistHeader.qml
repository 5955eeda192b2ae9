import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The title row of the AI suggestions: the AI icon, the title and a minimise control.
Item {
    id: header

    signal minimised()

    implicitHeight: Scaled.h(32)

    Row {
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(16)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Scaled.w(6)
        AssetIcon {
            anchors.verticalCenter: parent.verticalCenter
            size: Scaled.r(18)
            asset: "assets/svg/ic_ai_assistant_purple.svg"
        }
        CustomText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("ai_suggestions_title")
            font.bold: true
            fontSize: Scaled.sp(13)
        }
    }
    Rectangle {
        objectName: "aiAssistMinimise"
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(12)
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.r(24)
        height: width
        radius: width / 2
        color: hover.hovered ? AppTheme.colors.hoverColor : "transparent"
        // A minimise bar.
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.5
            height: Math.max(2, Scaled.h(2))
            radius: height / 2
            color: AppTheme.textTheme.bodyMedium.color
        }
        TapHandler { onTapped: header.minimised() }
        HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    }
}
