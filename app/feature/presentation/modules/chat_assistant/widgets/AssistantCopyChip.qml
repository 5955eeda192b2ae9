import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The copy chip under a selected test-chat bubble.
AssistantChip {
    objectName: "bubbleCopy"
    height: Scaled.h(28)
    border.color: AppTheme.colors.dividerColor

    CustomText {
        text: qsTrId("thread_copy")
        fontSize: Scaled.sp(12)
    }
}
