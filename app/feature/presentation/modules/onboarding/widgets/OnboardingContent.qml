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

    WelcomeLogo {}
    WrappedText {
        objectName: "onboardingWelcomeTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Scaled.w(560))
        horizontalAlignment: Text.AlignHCenter
        text: qsTrId("onboarding_welcome_title")
        heading: true
        fontSize: Scaled.sp(24)
    }
    WrappedText {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Scaled.w(560))
        horizontalAlignment: Text.AlignHCenter
        text: qsTrId("onboarding_welcome_text")
        font.weight: Font.Medium
        fontSize: Scaled.sp(18)
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Scaled.w(24)
        OnboardingCard {
            title: qsTrId("onboarding_personal")
            image: "assets/svg/img_personal.svg"
        }
        OnboardingCard {
            title: qsTrId("onboarding_channel")
            image: "assets/svg/img_channel.svg"
        }
        OnboardingCard {
            title: qsTrId("onboarding_quick_reply_card")
            subtitle: content.optional
            image: "assets/svg/img_replay_chat.svg"
        }
        OnboardingCard {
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
