import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// "Regenerate": asks for another answer to the last question; always shown and enabled.
AssistantChip {
    objectName: "aiRegenerateButton"
    height: Scaled.h(32)
    border.color: AppTheme.colors.primaryColor

    Row {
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
}
