import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Home
import Pelnari.Onboarding

// The wide layout: the introduction card, then the five-step wizard. A single back request
// is refused with "press again to exit"; a second within a second exits.
Item {
    id: screen
    objectName: "onboardingScreen"

    readonly property onboardingState setUp: OnboardingCubit.state
    readonly property string optional: " (" + qsTrId("onboarding_optional") + ")"

    focus: true
    Keys.onBackPressed: (event) => { event.accepted = true; backHint.request() }
    BackHint { id: backHint }

    Rectangle {
        objectName: "onboardingIntroduction"
        anchors.fill: parent
        anchors.margins: Scaled.r(24)
        visible: screen.setUp.introduction
        radius: Scaled.r(16)
        color: AppTheme.colors.cardColor
        OnboardingContent {
            anchors.centerIn: parent
            width: parent.width
            onStart: OnboardingCubit.begin()
        }
    }

    CustomWizard {
        objectName: "onboardingWizard"
        anchors.fill: parent
        anchors.margins: Scaled.r(24)
        visible: !screen.setUp.introduction
        currentStep: screen.setUp.step
        titles: [qsTrId("onboarding_personal"), qsTrId("onboarding_channel"),
                 qsTrId("onboarding_quick_reply_step") + screen.optional,
                 qsTrId("onboarding_auto_reply_step") + screen.optional,
                 qsTrId("onboarding_finished")]
        contents: [
            Component { OnboardingProfileStep {} },
            Component { OnboardingLaterStep { title: qsTrId("onboarding_channel") } },
            Component { OnboardingLaterStep { title: qsTrId("onboarding_quick_reply_card") } },
            Component { OnboardingLaterStep { title: qsTrId("onboarding_automation_card") } },
            Component { Item {} }
        ]
        onNextRequested: OnboardingCubit.next()
        onPreviousRequested: OnboardingCubit.previous()
    }
}
