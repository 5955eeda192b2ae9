import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.SubMenu
import Pelnari.Onboarding

// The personal-information step: the profile page in its onboarding form. On wide screens
// its changes go to the set-up holder, whose Next saves them, and a ring lies over the step
// while that save runs. On phones the page saves itself with its forward arrow; `saved`
// follows its success and `back` its back arrow.
Item {
    id: step
    objectName: "onboardingProfileStep"

    signal saved()
    signal back()

    EditProfilePage {
        anchors.fill: parent
        onboarding: true
        onNameChanged: (name) => OnboardingCubit.nameChanged(name)
        onImageChanged: (file) => OnboardingCubit.imageChanged(file)
        onOnboardingSaved: step.saved()
        onBack: step.back()
    }

    Rectangle {
        anchors.fill: parent
        visible: OnboardingCubit.state.saving
        color: AppTheme.palette.shade
        ProgressRing {
            objectName: "onboardingSaving"
            anchors.centerIn: parent
            width: Scaled.r(40)
            height: Scaled.r(40)
            strokeWidth: 3
        }
        // Holds clicks while the profile is saved.
        MouseArea { anchors.fill: parent }
    }
}
