import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Auth

// Both layouts of a password page, each with a form of its own; the window's width shows one.
// The shown one reports the holder's success (`succeeded`) and hands its form to `save`.
// A `standalone` page (over the sign-in page) shows the product's header and the wide form in
// a titled card.
Item {
    id: layouts

    required property ChangePasswordCubit holder
    // The prefix of every objectName: <name>Screen, <name>Form, <name>Save ...
    required property string name
    property string title: ""
    property string cancelName: ""
    property string cancelTitle: ""
    property bool withOldPassword: false
    property bool standalone: false
    property real fieldsMaxWidth: Infinity

    // The wide way back, and the phone's back arrow.
    signal cancel()
    signal back()
    signal save(PasswordForm form)
    signal succeeded()

    PasswordLayout {
        id: wideLayout
        objectName: layouts.name + "Screen"
        visible: !LayoutScale.isMobile
        holder: layouts.holder
        formName: layouts.name + "Form"
        onSucceeded: layouts.succeeded()

        Rectangle {
            id: header
            visible: layouts.standalone
            width: parent.width
            height: layouts.standalone ? Scaled.h(64) : 0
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
            visible: layouts.standalone
            anchors.fill: wideCard
            radius: Scaled.r(12)
            color: AppTheme.colors.cardColor
            border.width: AppTheme.dark ? 0 : 1
            border.color: AppTheme.palette.cardBorder
        }
        AccountWideLayout {
            id: wideCard
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.margins: layouts.standalone ? Scaled.r(24) : 0
            width: layouts.standalone ? Math.min(parent.width - 2 * Scaled.w(24), Scaled.w(900)) : parent.width
            title: layouts.standalone ? layouts.title : ""
            cancelName: layouts.cancelName
            saveName: layouts.name + "Save"
            cancelTitle: layouts.cancelTitle
            busy: layouts.holder.state.loading
            busyName: layouts.name + "Busy"
            fieldsMaxWidth: layouts.fieldsMaxWidth
            onCancel: layouts.cancel()
            onSave: layouts.save(wideLayout.form)
            PasswordFields {
                width: parent.width
                form: wideLayout.form
                withOldPassword: layouts.withOldPassword
            }
        }
    }

    PasswordLayout {
        id: phoneLayout
        objectName: layouts.name + "MobileScreen"
        visible: LayoutScale.isMobile
        holder: layouts.holder
        formName: layouts.name + "Form"
        onSucceeded: layouts.succeeded()

        AccountPhoneLayout {
            anchors.fill: parent
            title: layouts.title
            saveName: layouts.name + "Save"
            busy: layouts.holder.state.loading
            onBack: layouts.back()
            onSave: layouts.save(phoneLayout.form)
            PasswordFields {
                width: parent.width
                form: phoneLayout.form
                withOldPassword: layouts.withOldPassword
                wide: false
            }
        }
    }
}
