import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Home

// The greeting of a new tenant: a dialog on wide windows, a bottom sheet on phones. Only its
// close symbol and "OK" close it (neither back nor a tap outside); both tell the backend
// that onboarding is finished without waiting for it.
Popup {
    id: dialog
    objectName: "welcomeDialog"

    readonly property bool mobile: LayoutScale.isMobile

    parent: T.Overlay.overlay
    modal: true
    T.Overlay.modal: ModalSurround { color: AppTheme.palette.scrim }
    closePolicy: Popup.NoAutoClose
    width: mobile ? LayoutScale.windowWidth - 2 * Scaled.w(16) : LayoutScale.windowWidth * 0.4
    height: mobile ? content.implicitHeight + 2 * padding : LayoutScale.windowHeight * 0.4
    x: (LayoutScale.windowWidth - width) / 2
    y: mobile ? LayoutScale.windowHeight - height - Scaled.h(16)
              : (LayoutScale.windowHeight - height) / 2
    padding: Scaled.r(16)
    background: Rectangle {
        radius: Scaled.r(16)
        color: dialog.mobile ? AppTheme.components.bottomSheetBackground
                             : AppTheme.components.dialogBackground
    }

    OnboardingFinish { id: finish }

    function finishAndClose() {
        finish.send()
        dialog.close()
    }

    Item {
        id: content
        anchors.fill: parent
        implicitHeight: column.implicitHeight + close.height

        CloseCrossButton {
            id: close
            objectName: "welcomeClose"
            anchors.right: parent.right
            drawn: true
            width: Scaled.r(20)
            onTap: dialog.finishAndClose()
        }
        Column {
            id: column
            anchors.top: close.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: dialog.mobile ? undefined : parent.bottom
            spacing: Scaled.h(12)

            WelcomeLogo {}
            WrappedText {
                objectName: "welcomeTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("welcome_title")
                heading: true
                fontSize: Scaled.sp(18)
            }
            WrappedText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("welcome_text")
            }
            Item { width: 1; height: Scaled.h(8) }
            CustomButton {
                objectName: "welcomeOk"
                anchors.horizontalCenter: parent.horizontalCenter
                width: dialog.mobile ? parent.width : Scaled.w(136)
                height: Scaled.h(38)
                title: qsTrId("welcome_ok")
                onTap: dialog.finishAndClose()
            }
        }
    }
}
