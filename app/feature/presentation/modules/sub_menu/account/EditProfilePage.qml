import QtQuick
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Home
import Pelnari.Onboarding

// The signed-in user's profile: photo, name and the e-mail address (read only). On the
// desktop (the profile menu) Save toasts and reports `saved`, and the menu re-reads the user;
// on phones the page re-reads the user itself and closes with true.
Item {
    id: page
    objectName: "editProfilePage"

    readonly property bool mobile: LayoutScale.isMobile
    // The navigator this page is in, when it is a page of its own.
    readonly property T.StackView navigator: T.StackView.view
    // What the next save sends besides the name.
    property string pickedImage: ""
    property bool pictureRemoved: false

    signal back()
    signal saved()
    // Phones: emitted as the page closes, true after a save.
    signal closed(bool result)

    function finish(result: bool) {
        page.closed(result)
        if (page.navigator)
            page.navigator.pop()
    }
    function save(name: string) {
        profile.save(name, page.pickedImage, page.pictureRemoved, page.mobile)
    }
    function pick(path: string) {
        page.pickedImage = path
    }
    function removePicture() {
        page.pickedImage = ""
        page.pictureRemoved = true
    }

    ShownUser { id: user }

    EditProfileCubit {
        id: profile
        objectName: "editProfileHolder"
    }
    Connections {
        target: profile
        function onEffect(effect) { CustomToast.showEffect(effect) }
        function onStateChanged() {
            if (profile.state.failed) {
                CustomToast.showError(profile.state.message)
            } else if (profile.state.success) {
                if (page.mobile) {
                    page.finish(true)
                } else {
                    page.saved()
                    CustomToast.showSuccess(qsTrId("account_profile_updated"))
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
            Row {
                id: actions
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Scaled.r(24)
                spacing: Scaled.w(12)
                CustomButton {
                    objectName: "editProfileReturn"
                    width: Scaled.w(120)
                    height: Scaled.h(38)
                    buttonType: CustomButton.Outline
                    title: qsTrId("account_return")
                    onTap: page.back()
                }
                CustomButton {
                    objectName: "editProfileSave"
                    width: Scaled.w(120)
                    height: Scaled.h(38)
                    title: qsTrId("account_save")
                    isLoading: profile.state.loading
                    onTap: page.save(nameField.text)
                }
            }
            Flickable {
                anchors.top: actions.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                contentHeight: form.implicitHeight + Scaled.h(24)
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Column {
                    id: form
                    x: Scaled.w(24)
                    width: parent.width - 2 * Scaled.w(24)
                    spacing: Scaled.h(24)
                    EditProfileImage {
                        width: parent.width
                        initialUrl: user.picture
                        onPicked: (path) => page.pick(path)
                        onDeleted: page.removePicture()
                    }
                    Row {
                        width: parent.width
                        KitFieldLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width * 0.25
                            text: qsTrId("account_name")
                            isRequired: true
                            fontSize: Scaled.sp(14)
                        }
                        CustomInputTextFieldWidget {
                            id: nameField
                            objectName: "editProfileName"
                            width: Math.max(LayoutScale.windowWidth * 0.3, Scaled.w(240))
                            hintText: qsTrId("account_name_hint")
                            // A stored name longer than the limit stays whole, so Save can say so.
                            maximumLength: Math.max(30, user.name.length)
                            Component.onCompleted: text = user.name
                        }
                    }
                    Row {
                        width: parent.width
                        KitFieldLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width * 0.25
                            text: qsTrId("account_email")
                            isRequired: true
                            fontSize: Scaled.sp(14)
                        }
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
    }

    Item {
        id: phoneLayout
        anchors.fill: parent
        visible: page.mobile
        Item {
            anchors.fill: parent
            objectName: "editProfileMobileScreen"
            AccountAppBar {
                id: bar
                width: parent.width
                title: qsTrId("account_edit_profile")
                onBack: page.finish(false)
            }
            Flickable {
                anchors.top: bar.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                contentHeight: phoneColumn.implicitHeight + 2 * Scaled.h(16)
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Column {
                    id: phoneColumn
                    x: Scaled.w(16)
                    y: Scaled.h(16)
                    width: parent.width - 2 * Scaled.w(16)
                    spacing: Scaled.h(20)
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
                    CustomButton {
                        objectName: "editProfileSave"
                        width: parent.width
                        height: Scaled.h(44)
                        title: qsTrId("account_save")
                        isLoading: profile.state.loading
                        onTap: page.save(phoneName.text)
                    }
                }
            }
        }
    }
}
