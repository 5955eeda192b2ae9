import QtQuick
import Pelnari.Core

// A set-up step whose module page is shown here once that module exists: its title and a
// note that it can be set up later from the menu.
Item {
    id: step

    required property string title

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: Scaled.h(12)

        Text {
            objectName: "onboardingStepTitle"
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: step.title
            color: AppTheme.textTheme.titleMedium.color
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(18)
            font.bold: true
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTrId("onboarding_step_later")
            color: AppTheme.colors.hintColor
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(14)
        }
    }
}
