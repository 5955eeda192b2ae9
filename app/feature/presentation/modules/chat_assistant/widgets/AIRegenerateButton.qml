import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// "Regenerate": asks for another answer to the last question; always shown and enabled.
AssistantChip {
    objectName: "aiRegenerateButton"
    height: Scaled.h(32)
    border.color: AppTheme.colors.primaryColor

    IconText {
        spacing: Scaled.w(6)
        icon: ImagesPath.url("assets/svg/ic_ai_regenerate.svg")
        tint: AppTheme.colors.primaryColor
        text: qsTrId("assistant_regenerate")
        fontSize: Scaled.sp(12)
        color: AppTheme.colors.primaryColor
    }
}
