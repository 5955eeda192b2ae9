import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Onboarding

// The wide introduction: logo, welcome, the four steps as cards, and Start.
Column {
    id: content

    signal start()

    readonly property string optional: "(" + qsTrId("onboarding_optional") + ")"

    spacing: Scaled.h(24)

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Scaled.w(176)
        height: Scaled.h(58)
        fillMode: Image.PreserveAspectFit
        sourceSize.width: width * 2
        source: ImagesPath.url(ImagesPath.imagePelnariChat)
    }
    Text {
        objectName: "onboardingWelcomeTitle"
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Scaled.w(560))
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTrId("onboarding_welcome_title")
        color: AppTheme.textTheme.titleMedium.color
        font.family: AppTheme.fontFamily
        font.pixelSize: Scaled.sp(24)
        font.bold: true
    }
    Text {
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Scaled.w(560))
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTrId("onboarding_welcome_text")
        color: AppTheme.textTheme.bodyMedium.color
        font.family: AppTheme.fontFamily
        font.pixelSize: Scaled.sp(18)
        font.weight: Font.Medium
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Scaled.w(24)
        OnboardingTabletItem {
            title: qsTrId("onboarding_personal")
            image: "assets/svg/img_personal.svg"
        }
        OnboardingTabletItem {
            title: qsTrId("onboarding_channel")
            image: "assets/svg/img_channel.svg"
        }
        OnboardingTabletItem {
            title: qsTrId("onboarding_quick_reply_card")
            subtitle: content.optional
            image: "assets/svg/img_replay_chat.svg"
        }
        OnboardingTabletItem {
            title: qsTrId("onboarding_automation_card")
            subtitle: content.optional
            image: "assets/svg/img_replay_chat.svg"
        }
    }
    CustomButton {
        objectName: "onboardingStart"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Scaled.w(210)
        height: Scaled.h(38)
        title: qsTrId("onboarding_start")
        onTap: content.start()
    }
}
