import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Home
import Pelnari.Channel
import Pelnari.QuickReply
import Pelnari.AutoReply
import Pelnari.Onboarding

// The phone layout: six slides that turn by themselves every 4 s, their dots and Start;
// Start leads through the same steps as the wide wizard, one module page at a time, each
// made when its step is shown. The profile step is the profile page's own onboarding form:
// its back arrow returns to the slides and its forward arrow saves and goes on; the later
// steps have Previous and Next below them.
Item {
    id: screen
    objectName: "onboardingMobileScreen"

    readonly property onboardingState setUp: OnboardingCubit.state
    readonly property string optional: "(" + qsTrId("onboarding_optional") + ")"

    focus: true
    Keys.onBackPressed: (event) => { event.accepted = true; backHint.request() }
    BackHint { id: backHint }

    Column {
        anchors.fill: parent
        anchors.margins: Scaled.r(16)
        visible: screen.setUp.introduction
        spacing: Scaled.h(16)

        WelcomeLogo {}
        SwipeView {
            id: slides
            objectName: "onboardingSlides"
            width: parent.width
            height: parent.height - Scaled.h(58) - dots.height - start.height - Scaled.h(24)
                    - 3 * parent.spacing
            clip: true
            Repeater {
                model: [
                    { title: qsTrId("onboarding_welcome_title"), subtitle: qsTrId("onboarding_welcome_text"), image: "" },
                    { title: qsTrId("onboarding_personal"), subtitle: "", image: "assets/svg/img_personal.svg" },
                    { title: qsTrId("onboarding_channel"), subtitle: "", image: "assets/svg/img_channel.svg" },
                    { title: qsTrId("onboarding_quick_reply_card"), subtitle: screen.optional, image: "assets/svg/img_replay_chat.svg" },
                    { title: qsTrId("onboarding_automation_card"), subtitle: screen.optional, image: "assets/svg/img_replay_chat.svg" },
                    { title: qsTrId("onboarding_assignment_rules"), subtitle: screen.optional, image: "assets/svg/img_assignment_rules.svg" }
                ]
                OnboardingSlide {
                    required property var modelData
                    required property int index
                    first: index === 0
                    title: modelData.title
                    subtitle: modelData.subtitle
                    image: modelData.image
                }
            }
        }
        Timer {
            interval: 4000
            repeat: true
            running: screen.setUp.introduction && screen.visible
            onTriggered: slides.currentIndex = (slides.currentIndex + 1) % slides.count
        }
        PageIndicator {
            id: dots
            objectName: "onboardingDots"
            anchors.horizontalCenter: parent.horizontalCenter
            count: slides.count
            currentIndex: slides.currentIndex
        }
        CustomButton {
            id: start
            objectName: "onboardingMobileStart"
            width: parent.width
            height: Scaled.h(38)
            title: qsTrId("onboarding_start")
            onTap: OnboardingCubit.begin()
        }
    }

    Column {
        anchors.fill: parent
        anchors.margins: Scaled.r(16)
        visible: !screen.setUp.introduction
        spacing: Scaled.h(16)

        Loader {
            objectName: "onboardingMobileStep"
            width: parent.width
            height: parent.height - (buttons.visible ? buttons.height + parent.spacing : 0)
            sourceComponent: screen.stepPage(screen.setUp.step)
        }
        FormButtons {
            id: buttons
            visible: screen.setUp.step > 0
            anchors.right: parent.right
            spacing: Scaled.w(10)
            cancelName: "onboardingMobilePrevious"
            saveName: "onboardingMobileNext"
            buttonHeight: Scaled.h(36)
            cancelTitle: qsTrId("picker_previous")
            saveTitle: qsTrId("picker_next")
            onCancel: OnboardingCubit.previous()
            onSave: OnboardingCubit.next()
        }
    }

    function stepPage(step: int): Component {
        switch (step) {
        case 0:
            return profileStep
        case 1:
            return channelStep
        case 2:
            return quickReplyStep
        case 3:
            return autoReplyStep
        default:
            return null
        }
    }

    Component {
        id: profileStep
        OnboardingProfileStep {
            onSaved: OnboardingCubit.profileSaved()
            onBack: OnboardingCubit.showIntroduction()
        }
    }
    // The channel screen's own bar also steps through the wizard.
    Component {
        id: channelStep
        ChannelPage {
            onboarding: true
            onOnboardingBack: OnboardingCubit.previous()
            onOnboardingNext: OnboardingCubit.next()
        }
    }
    Component { id: quickReplyStep; QuickReplyPage { isOnboarding: true } }
    Component { id: autoReplyStep; AutoReplyPage { isOnboarding: true } }
}
