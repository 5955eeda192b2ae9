import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Home
import Pelnari.Channel
import Pelnari.QuickReply
import Pelnari.AutoReply
import Pelnari.Onboarding

// The wide layout: the introduction card, then the five-step wizard. A single back request
// is refused with "press again to exit"; a second within a second exits. A step's module page
// is made when its step is shown, never before.
Item {
    id: screen
    objectName: "onboardingScreen"

    readonly property onboardingState setUp: OnboardingCubit.state

    focus: true
    Keys.onBackPressed: (event) => { event.accepted = true; backHint.request() }
    BackHint { id: backHint }

    // The backdrop the wizard's panels stand out from.
    Rectangle {
        anchors.fill: parent
        color: AppTheme.palette.onboardingBackground
    }

    // The wizard is made only once it is shown: a layout laid out while hidden keeps the
    // step list at no width.
    Loader {
        anchors.fill: parent
        anchors.margins: Scaled.r(24)
        sourceComponent: screen.setUp.introduction ? introduction : wizard
    }

    Component {
        id: introduction
        Rectangle {
            objectName: "onboardingIntroduction"
            radius: Scaled.r(16)
            color: AppTheme.colors.cardColor
            OnboardingContent {
                anchors.centerIn: parent
                width: parent.width
                onStart: OnboardingCubit.begin()
            }
        }
    }

    Component {
        id: wizard
        CustomWizard {
            id: steps
            objectName: "onboardingWizard"
            readonly property string optional: " (" + qsTrId("onboarding_optional") + ")"
            currentStep: OnboardingCubit.state.step
            titles: [qsTrId("onboarding_personal"), qsTrId("onboarding_channel"),
                     qsTrId("onboarding_quick_reply_step") + steps.optional,
                     qsTrId("onboarding_auto_reply_step") + steps.optional,
                     qsTrId("onboarding_finished")]
            contents: [
                Component { OnboardingProfileStep {} },
                Component { ChannelPage { onboarding: true } },
                Component { QuickReplyPage { isOnboarding: true } },
                Component { AutoReplyPage { isOnboarding: true } },
                Component { Item {} }
            ]
            onNextRequested: OnboardingCubit.next()
            onPreviousRequested: OnboardingCubit.previous()
        }
    }
}
