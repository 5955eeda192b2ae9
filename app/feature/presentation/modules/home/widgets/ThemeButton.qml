import QtQuick
import Pelnari.Core

// The light/dark switch of the header: a pill with a white circle holding a moon while the
// theme is dark, a sun otherwise. It follows the theme holder, so a theme chosen elsewhere
// shows here too; a tap chooses dark or light, never "system".
Rectangle {
    id: button
    objectName: "themeButton"

    readonly property bool dark: ThemeCubit.state.isDarkMode

    implicitWidth: Scaled.w(52)
    implicitHeight: Scaled.r(30)
    radius: height / 2
    color: AppTheme.palette.primarySoft

    Rectangle {
        id: knob
        width: Scaled.r(24)
        height: width
        radius: width / 2
        color: AppTheme.palette.onFill
        anchors.verticalCenter: parent.verticalCenter
        x: button.dark ? button.width - width - Scaled.w(3) : Scaled.w(3)
        Behavior on x { NumberAnimation { duration: AppTheme.switchDuration } }

        Rectangle {
            objectName: "themeSun"
            visible: !button.dark
            anchors.centerIn: parent
            width: parent.width * 0.5
            height: width
            radius: width / 2
            color: AppTheme.colors.primary
        }
        Item {
            objectName: "themeMoon"
            visible: button.dark
            anchors.centerIn: parent
            width: parent.width * 0.55
            height: width
            clip: true
            Rectangle { anchors.fill: parent; radius: width / 2; color: AppTheme.palette.moon }
            Rectangle {
                x: parent.width * 0.35
                y: -parent.height * 0.15
                width: parent.width
                height: width
                radius: width / 2
                color: AppTheme.palette.onFill
            }
        }
    }

    TapHandler { onTapped: ThemeCubit.setTheme(button.dark ? 1 : 2, false) }
}
