import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Auth

// The sign-in form of wide windows: a 600-wide card in the middle, scrollable when the window
// is low. Enter in either field submits.
Item {
    id: screen
    objectName: "loginScreen"

    required property LoginCubit holder

    signal forgotPasswordRequested(string email)

    function submit() {
        if (fields.email !== "" && fields.password !== "")
            focusSink.forceActiveFocus()
        fields.form.submit(screen.holder, fields.email, fields.password)
    }

    Item {
        id: focusSink
        objectName: "loginFocusSink"
        focus: true
    }
    TapHandler { onTapped: focusSink.forceActiveFocus() }

    // The window's lower right corner: the self-update for the application's published version
    // record (no request of its own; nothing while there is no record). Its holder reads the
    // deployment settings and its button draws shapes, so it is loaded by address, in the
    // background, once the form has been drawn: the first frame waits for none of it.
    Loader {
        id: updateCorner
        objectName: "signInUpdateCorner"
        z: 1
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Scaled.r(16)
        asynchronous: true

        readonly property var record: AppVersionCubit.state.hasVersion ? AppVersionCubit.state.record : null
        property bool drawn: false

        active: drawn && record !== null
        onActiveChanged: if (active && !item) setSource("qrc:/qt/qml/Pelnari/Update/widgets/SelfUpdatePrompt.qml", { version: record })
        onRecordChanged: if (item && record) item.version = record
    }
    Connections {
        target: screen.Window.window
        enabled: !updateCorner.drawn
        function onFrameSwapped() { updateCorner.drawn = true }
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, card.height + 2 * Scaled.h(24))
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        AuthCard {
            id: card
            objectName: "loginCard"
            anchors.centerIn: parent
            width: Math.min(Scaled.w(600), screen.width - 2 * Scaled.w(16))
            inset: Scaled.w(40)
            verticalInset: Scaled.h(40)

            ProductLogo {
                objectName: "loginLogo"
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Item { width: 1; height: Scaled.h(8) }
            LoginFields {
                id: fields
                width: parent.width
                holder: screen.holder
                onSubmitRequested: screen.submit()
                onForgotRequested: screen.forgotPasswordRequested(fields.email)
            }
            CustomText {
                objectName: "loginVersion"
                anchors.horizontalCenter: parent.horizontalCenter
                text: fields.form.versionLabel()
                color: AppTheme.colors.hintColor
                fontSize: Scaled.sp(12)
            }
        }
    }
}
