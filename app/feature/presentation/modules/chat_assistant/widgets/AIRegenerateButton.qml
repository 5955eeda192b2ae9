import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// "Regenerate": asks for another answer to the last question; always shown and enabled.
Rectangle {
    id: button
    objectName: "aiRegenerateButton"

    signal pressed()

    width: row.implicitWidth + 2 * Scaled.w(12)
    height: Scaled.h(32)
    radius: Scaled.r(8)
    color: AppTheme.colors.scaffoldBackgroundColor
    border.width: 1
    border.color: AppTheme.colors.primaryColor

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Scaled.w(6)
        TintedImage {
            anchors.verticalCenter: parent.verticalCenter
            width: Scaled.r(14)
            height: width
            picture: ImagesPath.url("assets/svg/ic_ai_regenerate.svg")
            tint: AppTheme.colors.primaryColor
        }
        CustomText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("assistant_regenerate")
            fontSize: Scaled.sp(12)
            color: AppTheme.colors.primaryColor
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: button.pressed()
    }
}
