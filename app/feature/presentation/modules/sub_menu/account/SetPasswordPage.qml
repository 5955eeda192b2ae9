import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Auth

// Sets a password from an activation (`isNew`) or reset link's key, opened over the sign-in
// page. It closes with true once the backend took the password, and without a result on Back.
Item {
    id: page
    objectName: "setPasswordPage"

    property string token: ""
    property bool isNew: false

    readonly property bool mobile: LayoutScale.isMobile

    // Emitted as the page closes: true after the password was set.
    signal closed(bool result)

    function finish(result: bool) {
        page.closed(result)
        Pages.close(page)
    }

    ChangePasswordCubit {
        id: holder
        objectName: "setPasswordHolder"
    }
    EffectToasts { target: holder }
    // The shown layout's answer to the holder's new state.
    function react() {
        if (holder.state.succeeded)
            page.finish(true)
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.colors.scaffoldBackgroundColor
    }


    // Both layouts stay made, each with a form of its own; the window's width shows one.
    Item {
        id: wideLayout
        anchors.fill: parent
        visible: !page.mobile
        Item {
            anchors.fill: parent
            objectName: "setPasswordScreen"
            PasswordForm { id: wideForm; objectName: "setPasswordForm" }
            EffectToasts { target: wideForm }
            Connections {
                target: holder
                enabled: wideLayout.visible
                function onStateChanged() { page.react() }
            }
            Rectangle {
                id: header
                width: parent.width
                height: Scaled.h(64)
                color: AppTheme.colors.cardColor
                ProductLogo {
                    anchors.left: parent.left
                    anchors.leftMargin: Scaled.w(24)
                    anchors.verticalCenter: parent.verticalCenter
                    width: Scaled.w(160)
                }
                CustomDivider { anchors.bottom: parent.bottom; width: parent.width }
            }
            Rectangle {
                id: card
                anchors.top: header.bottom
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.margins: Scaled.r(24)
                width: Math.min(parent.width - 2 * Scaled.w(24), Scaled.w(900))
                radius: Scaled.r(12)
                color: AppTheme.colors.cardColor
                border.width: AppTheme.dark ? 0 : 1
                border.color: AppTheme.palette.cardBorder

                CustomText {
                    id: title
                    anchors.left: parent.left
                    anchors.right: actions.left
                    anchors.verticalCenter: actions.verticalCenter
                    anchors.leftMargin: Scaled.w(24)
                    text: qsTrId("account_set_password")
                    fontSize: Scaled.sp(20)
                    font.bold: true
                }
                FormButtons {
                    id: actions
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Scaled.r(24)
                    cancelName: "setPasswordBack"
                    saveName: "setPasswordSave"
                    cancelTitle: qsTrId("account_back")
                    saveTitle: qsTrId("account_save")
                    onCancel: page.finish(false)
                    onSave: wideForm.setPassword(holder, page.token, page.isNew)
                }
                Flickable {
                    anchors.top: actions.bottom
                    anchors.topMargin: Scaled.h(24)
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    contentHeight: wideFields.implicitHeight + Scaled.h(24)
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    PasswordFields {
                        id: wideFields
                        x: Scaled.w(24)
                        width: parent.width - 2 * Scaled.w(24)
                        form: wideForm
                    }
                }
                ProgressRing {
                    objectName: "setPasswordBusy"
                    anchors.centerIn: parent
                    width: Scaled.r(28)
                    height: width
                    visible: holder.state.loading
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
            objectName: "setPasswordMobileScreen"
            PasswordForm { id: phoneForm; objectName: "setPasswordForm" }
            EffectToasts { target: phoneForm }
            Connections {
                target: holder
                enabled: phoneLayout.visible
                function onStateChanged() { page.react() }
            }
            AccountPhoneLayout {
                anchors.fill: parent
                title: qsTrId("account_set_password")
                saveName: "setPasswordSave"
                busy: holder.state.loading
                onBack: page.finish(false)
                onSave: phoneForm.setPassword(holder, page.token, page.isNew)
                PasswordFields {
                    width: parent.width
                    form: phoneForm
                    wide: false
                }
            }
        }
    }
}
