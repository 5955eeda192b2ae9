import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Onboarding

// The personal-information step: the picture (picked or removed) and the name. Every change
// goes to the set-up holder; the wizard's Next saves them. A ring lies over the step while the
// profile is being saved.
Item {
    id: step
    objectName: "onboardingProfileStep"

    readonly property onboardingState setUp: OnboardingCubit.state

    Column {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Scaled.r(8)
        spacing: Scaled.h(16)

        Text {
            textFormat: Text.PlainText
            text: qsTrId("onboarding_personal")
            color: AppTheme.textTheme.titleMedium.color
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(18)
            font.bold: true
        }
        Row {
            spacing: Scaled.w(16)
            CustomProfilePicture {
                objectName: "onboardingPicture"
                width: Scaled.r(80)
                height: Scaled.r(80)
                imageUrl: step.setUp.picture
                name: step.setUp.name
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: Scaled.h(8)
                CustomButton {
                    objectName: "onboardingPickPhoto"
                    width: Scaled.w(136)
                    height: Scaled.h(36)
                    title: qsTrId("onboarding_photo_pick")
                    onTap: picker.open()
                }
                CustomButton {
                    objectName: "onboardingRemovePhoto"
                    width: Scaled.w(136)
                    height: Scaled.h(36)
                    buttonType: CustomButton.Outline
                    visible: step.setUp.picture !== ""
                    title: qsTrId("onboarding_photo_remove")
                    onTap: OnboardingCubit.imageChanged("")
                }
            }
        }
        CustomTextField {
            objectName: "onboardingName"
            width: Math.min(parent.width, Scaled.w(480))
            label: qsTrId("onboarding_name_label")
            hintText: qsTrId("onboarding_name_hint")
            required: true
            Component.onCompleted: text = step.setUp.name
            onEdited: (text) => OnboardingCubit.nameChanged(text)
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: step.setUp.saving
        color: "#33000000"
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

    PickImageDialog {
        id: picker
        onFinished: (path) => { if (path !== "") OnboardingCubit.imageChanged(path) }
    }
}
