import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.SubMenu

// The signed-in user's profile: photo, name and the e-mail address (read only). On the
// desktop (the profile menu) Save toasts and reports `saved`, and the menu re-reads the user;
// on phones the page re-reads the user itself and closes with true.
// With `onboarding` it is the first set-up's personal-information step: on the desktop a
// header with an introduction and no buttons of its own (the wizard saves what `nameChanged`
// and `imageChanged` report); on phones a forward arrow saves, and success reports
// `onboardingSaved` so that the set-up goes on to the channels.
Item {
    id: page
    objectName: "editProfilePage"

    property bool onboarding: false
    readonly property bool mobile: LayoutScale.isMobile
    // What the next save sends besides the name.
    property string pickedImage: ""
    property bool pictureRemoved: false

    signal back()
    signal saved()
    // Phones: emitted as the page closes, true after a save.
    signal closed(bool result)
    // Desktop onboarding: every change of the name, and the picked file ("" when deleted).
    signal nameChanged(string name)
    signal imageChanged(string file)
    // Phone onboarding: the profile is saved; the picked image is forgotten.
    signal onboardingSaved()

    function finish(result: bool) {
        page.closed(result)
        Pages.close(page)
    }
    function save(name: string) {
        profile.save(name, page.pickedImage, page.pictureRemoved, page.mobile, page.onboarding)
    }
    function pick(path: string) {
        page.pickedImage = path
        if (!page.mobile)
            page.imageChanged(path)
    }
    function removePicture() {
        page.pickedImage = ""
        page.pictureRemoved = true
        if (!page.mobile)
            page.imageChanged("")
    }

    ShownUser { id: user }

    EditProfileCubit {
        id: profile
        objectName: "editProfileHolder"
        // The phone form closes and its opener's drawer shows what was saved; the first set-up
        // goes on without a word.
        savedToast: !page.mobile ? qsTrId("account_profile_updated")
                                 : page.onboarding ? "" : qsTrId("account_changes_saved")
    }
    EffectToasts { target: profile }
    Connections {
        target: profile
        function onStateChanged() {
            if (profile.state.success) {
                if (page.mobile && page.onboarding) {
                    page.pickedImage = ""
                    page.onboardingSaved()
                } else if (page.mobile) {
                    page.finish(true)
                } else {
                    page.saved()
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: page.mobile ? AppTheme.colors.scaffoldBackgroundColor : "transparent"
    }


    // Both layouts stay made, each with a form of its own; the window's width shows one.
    Item {
        id: wideLayout
        anchors.fill: parent
        visible: !page.mobile
        Item {
            anchors.fill: parent
            objectName: "editProfileScreen"
            Column {
                id: onboardingHeader
                objectName: "editProfileOnboardingHeader"
                visible: page.onboarding
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Scaled.r(24)
                spacing: Scaled.h(8)
                CustomText {
                    objectName: "editProfileOnboardingTitle"
                    text: qsTrId("onboarding_personal")
                    fontSize: Scaled.sp(18)
                    font.weight: Font.Bold
                }
                CustomText {
                    objectName: "editProfileOnboardingIntro"
                    width: parent.width
                    text: qsTrId("account_onboarding_intro")
                    fontSize: Scaled.sp(14)
                    wrapMode: Text.WordWrap
                }
                CustomDivider { width: parent.width }
            }
            AccountWideLayout {
                anchors.top: page.onboarding ? onboardingHeader.bottom : parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                buttonsVisible: !page.onboarding
                fieldsGap: 0
                cancelName: "editProfileReturn"
                saveName: "editProfileSave"
                saveLoading: profile.state.loading
                onCancel: page.back()
                onSave: page.save(nameField.text)
                EditProfileImage {
                    width: parent.width
                    initialUrl: user.picture
                    onPicked: (path) => page.pick(path)
                    onDeleted: page.removePicture()
                }
                ProfileFieldRow {
                    width: parent.width
                    label: qsTrId("account_name")
                    CustomInputTextFieldWidget {
                        id: nameField
                        objectName: "editProfileName"
                        width: Math.max(LayoutScale.windowWidth * 0.3, Scaled.w(240))
                        hintText: qsTrId("account_name_hint")
                        // A stored name longer than the limit stays whole, so Save can say so.
                        maximumLength: Math.max(30, user.name.length)
                        Component.onCompleted: text = user.name
                        onTextChanged: if (!page.mobile) page.nameChanged(text)
                    }
                }
                ProfileFieldRow {
                    visible: !page.onboarding
                    width: parent.width
                    label: qsTrId("account_email")
                    CustomInputTextFieldWidget {
                        objectName: "editProfileEmail"
                        width: Math.max(LayoutScale.windowWidth * 0.3, Scaled.w(240))
                        hintText: qsTrId("account_email")
                        readOnly: true
                        validate: false
                        text: user.email
                    }
                }
            }
        }
    }

    Item {
        id: phoneLayout
        anchors.fill: parent
        visible: page.mobile
        Item {
            anchors.fill: parent
            objectName: "editProfileMobileScreen"
            AccountPhoneLayout {
                anchors.fill: parent
                title: page.onboarding ? qsTrId("onboarding_personal") : qsTrId("account_edit_profile")
                spacing: Scaled.h(20)
                saveName: "editProfileSave"
                saveVisible: !page.onboarding
                saveLoading: profile.state.loading
                // In the set-up the page is a step, not a page of the navigator.
                onBack: page.onboarding ? page.back() : page.finish(false)
                onSave: page.save(phoneName.text)
                trailing: Item {
                    objectName: "editProfileForward"
                    visible: page.onboarding
                    width: Scaled.r(40)
                    height: width
                    KitGlyph {
                        anchors.centerIn: parent
                        kind: KitGlyph.Back
                        rotation: 180
                        size: Scaled.r(22)
                        // Drawn as the name field stands: ready for 1 to 30 characters.
                        color: phoneName.text.length > 0 && phoneName.text.length <= 30
                               ? AppTheme.colors.primaryColor : AppTheme.colors.iconColor
                    }
                    TapHandler { onTapped: if (!profile.state.loading) page.save(phoneName.text) }
                }
                EditProfileImage {
                    width: parent.width
                    wide: false
                    initialUrl: user.picture
                    onPicked: (path) => page.pick(path)
                    onDeleted: page.removePicture()
                }
                CustomTextField {
                    id: phoneName
                    objectName: "editProfileName"
                    width: parent.width
                    label: qsTrId("account_name")
                    hintText: qsTrId("account_name_hint")
                    required: true
                    maximumLength: Math.max(30, user.name.length)
                    Component.onCompleted: text = user.name
                }
                CustomTextField {
                    objectName: "editProfileEmail"
                    width: parent.width
                    label: qsTrId("account_email")
                    readOnly: true
                    text: user.email
                }
            }
            Rectangle {
                objectName: "editProfileSaving"
                anchors.fill: parent
                visible: page.onboarding && profile.state.loading
                color: AppTheme.palette.shade
                ProgressRing {
                    anchors.centerIn: parent
                    width: Scaled.r(50)
                    height: width
                    strokeWidth: 2
                }
                // Holds taps while the profile is saved.
                MouseArea { anchors.fill: parent }
            }
        }
    }
}
