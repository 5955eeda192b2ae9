import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.SubMenu
import Pelnari.Onboarding

// The first set-up of a new tenant's user. It owns the set-up's holders, so the wide and the
// phone layouts share where the set-up stands; it ends in the home frame.
Item {
    id: page
    objectName: "onboardingPage"

    EditProfileCubit { id: profile; objectName: "editProfileHolder" }
    OnboardingCubit { id: onboarding; objectName: "onboardingHolder"; profile: profile }
    Component.onCompleted: onboarding.getUser()
    EffectToasts { target: onboarding; onOtherEffect: (effect) => Pages.follow(effect) }

    Responsive {
        anchors.fill: parent
        mobile: Component { OnboardingMobileScreen {} }
        tablet: Component { OnboardingScreen {} }
    }
}
